# The two commands: `make run` starts Zarandel, `make test` builds and runs every test.
# Each installs what it needs first (scripts/install-deps, a no-op when everything is present).
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
SANITIZE := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
FUZZ_SECONDS ?= 60
CI_FUZZ_SECONDS ?= 15
WIN_BUILD ?= build-windows
VERSION := $(shell grep -m1 -o 'project.zarandel VERSION [0-9.]*' CMakeLists.txt | cut -d' ' -f3)
INSTALLER := $(WIN_BUILD)/zarandel-$(VERSION)-setup.exe
PORTABLE := $(WIN_BUILD)/zarandel-$(VERSION)-windows-x64.zip
OLDER_INSTALLER := $(WIN_BUILD)/older/zarandel-0.9-setup.exe
WIN_CMAKE_FLAGS ?=
# The time every package records: the commit's, or, in sources unpacked from a release's tarball, that of
# its files (which is the commit's too).
SOURCE_DATE_EPOCH ?= $(shell if [ -e .git ]; then git log -1 --format=%ct; else stat -c %Y CMakeLists.txt; fi)
export SOURCE_DATE_EPOCH

.PHONY: all deps configure build run test format-check unit e2e asan fuzz fuzz-build package lint-package bench release reproducible clean \
	windows-configure windows windows-installer windows-zip windows-older-installer windows-test

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD)

run: build
	@scripts/run $(BUILD)/zarandel

# Formatting; unit, window, layout, desktop-file and end-to-end tests; the package checked by lintian; then
# the same suite under the sanitizers, then a short run of each fuzzer, then the Windows build and its tests
# under Wine, then the check that the packages come out the same wherever and whenever they are built.
test: format-check unit lint-package asan
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=$(CI_FUZZ_SECONDS)
	@$(MAKE) --no-print-directory windows-test
	@$(MAKE) --no-print-directory reproducible

# Every C++ file of the program, tests, tools, benchmark and fuzzers as clang-format (.clang-format) writes it.
format-check: deps
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
	@echo "format-check: every C++ file is formatted"

unit: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure

e2e: build
	@cd $(BUILD) && ctest --output-on-failure -R '^e2e$$'

# The whole suite, the real-window test included (the only one that goes through the program's own
# shutdown), with AddressSanitizer and UndefinedBehaviorSanitizer. Every failure counts: no test is rerun.
asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZARANDEL_E2E=ON -DZARANDEL_BENCH=OFF \
		-DCMAKE_CXX_FLAGS="$(SANITIZE)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)" >/dev/null
	@cmake --build $(ASAN_BUILD)
	@cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen \
		ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan-suppressions.txt:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure

fuzz-build: deps
	@cmake -S fuzz -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(FUZZ_BUILD)

fuzz: fuzz-build
	@for target in fuzz_savedreading fuzz_scrambling; do \
		mkdir -p $(FUZZ_BUILD)/corpus/$$target; \
		echo "$$target: $(FUZZ_SECONDS) s"; \
		$(FUZZ_BUILD)/$$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=0 \
			$(FUZZ_BUILD)/corpus/$$target fuzz/seeds/$$target 2>$(FUZZ_BUILD)/$$target.log \
			|| { tail -40 $(FUZZ_BUILD)/$$target.log; exit 1; }; \
	done

package: build
	@rm -f $(BUILD)/zarandel_*.deb
	@cd $(BUILD) && cpack >/dev/null && ls -1 $(abspath $(BUILD))/zarandel_*.deb

# Any error or warning fails.
lint-package: package
	@lintian --fail-on error,warning $(BUILD)/zarandel_*.deb && echo "lintian: no errors, no warnings"

bench: build
	@bench/run-bench $(BUILD)

# A release: the .deb, the Windows installer and portable zip and the source of the commit, built from
# scratch out of the commit alone, with their SHA256SUMS, in dist/.
# Signed with SIGN_KEY and SIGN_CERT (or SIGN_PKCS12), SIGN_PASS_FILE, SIGN_TIMESTAMP, GPG_KEY; or with the
# signatures of a published release attached, SIGNATURES (scripts/release).
release:
	@scripts/install-deps windows
	@SIGN_KEY="$(SIGN_KEY)" SIGN_CERT="$(SIGN_CERT)" SIGN_PKCS12="$(SIGN_PKCS12)" SIGN_PASS_FILE="$(SIGN_PASS_FILE)" \
		SIGN_TIMESTAMP="$(SIGN_TIMESTAMP)" SIGNATURES="$(SIGNATURES)" GPG_KEY="$(GPG_KEY)" \
		scripts/release $(CURDIR)/dist

# Builds the .deb and the Windows installer twice, in two folders and under two clocks, and compares them.
reproducible:
	@scripts/install-deps windows
	@tests/reproducible/check-reproducible

# Windows, cross-built with MinGW-w64 against a Qt built once from Debian's source into a cache folder
# outside the tree (scripts/build-qt-windows prints where).
windows-configure:
	@scripts/install-deps windows
	@qt=$$(scripts/build-qt-windows) && qt=$$(echo "$$qt" | tail -1) && \
	cmake -S . -B $(WIN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARANDEL_BENCH=OFF \
		-DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake \
		-DZARANDEL_QT_WINDOWS=$$qt -DCMAKE_PREFIX_PATH=$$qt \
		-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$$(gcc -print-multiarch)/cmake \
		-DCMAKE_CROSSCOMPILING_EMULATOR="$(CURDIR)/tests/wine/wine-run;$$qt;$(abspath $(WIN_BUILD))/wine-prefix" \
		$(WIN_CMAKE_FLAGS) >/dev/null

# A folder that runs as it is: zarandel.exe, the Qt libraries and plugins it loads, the MinGW runtime.
windows: windows-configure
	@cmake --build $(WIN_BUILD) --target zarandel
	@rm -rf $(WIN_BUILD)/Zarandel
	@cmake --install $(WIN_BUILD) --prefix $(WIN_BUILD)/Zarandel >/dev/null
	@# Qt's DLLs carry the time they were linked in their export table; strip sets every other time stamp.
	@find $(WIN_BUILD)/Zarandel -name '*.dll' -exec packaging/windows/set-export-time {} +
	@find $(WIN_BUILD)/Zarandel \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
	@# A signed release signs the program (or attaches its signature) before the installer and the zip take it.
	@if [ -n "$${ZARANDEL_AUTHENTICODE:-}" ]; then packaging/windows/authenticode $(WIN_BUILD)/Zarandel/zarandel.exe zarandel.exe; fi
	@# The installer and the zip keep each file's time: the commit's, not the build's.
	@find $(WIN_BUILD)/Zarandel -exec touch -h -d @$(SOURCE_DATE_EPOCH) {} +
	@echo $(abspath $(WIN_BUILD))/Zarandel

windows-installer: windows
	@packaging/windows/build-installer $(WIN_BUILD)/Zarandel $(VERSION) $(INSTALLER)

# The same folder as a portable copy: unpacked anywhere, it runs as it is.
windows-zip: windows
	@packaging/windows/build-zip $(WIN_BUILD)/Zarandel $(PORTABLE)

# For the upgrade test: an installer of a lower version whose folder holds one more file.
windows-older-installer: windows
	@rm -rf $(WIN_BUILD)/older
	@mkdir -p $(WIN_BUILD)/older && cp -r $(WIN_BUILD)/Zarandel $(WIN_BUILD)/older/folder
	@echo "Only the older version has this file." >$(WIN_BUILD)/older/folder/old-only.txt
	@packaging/windows/build-installer $(WIN_BUILD)/older/folder 0.9 $(OLDER_INSTALLER) >/dev/null

# The unit, window and layout tests under Wine, then the installer, the installed program and the portable
# copy end to end (which also runs it under a German locale: the only target that needs one).
windows-test: windows-installer windows-zip windows-older-installer
	@scripts/install-deps windows-test
	@cmake --build $(WIN_BUILD)
	@cd $(WIN_BUILD) && ctest --output-on-failure
	@tests/wine/run-wine-e2e $(INSTALLER) $(WIN_BUILD)/e2e $(PORTABLE) $(OLDER_INSTALLER)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WIN_BUILD)
