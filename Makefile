# The two commands: `make run` starts Zarandel, `make test` builds and runs every test.
# Each installs what it needs first (scripts/install-deps, a no-op when everything is present).
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
SANITIZE := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
FUZZ_SECONDS ?= 60
CI_FUZZ_SECONDS ?= 15

.PHONY: all deps configure build run test format-check unit e2e asan fuzz fuzz-build package lint-package bench clean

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
# the same suite under the sanitizers, then a short run of each fuzzer.
test: format-check unit lint-package asan
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=$(CI_FUZZ_SECONDS)

# Every C++ file of the program, tests, tools, benchmark and fuzzers as clang-format (.clang-format) writes it.
format-check: deps
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
	@echo "format-check: every C++ file is formatted"

unit: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure

e2e: build
	@cd $(BUILD) && ctest --output-on-failure -R '^e2e$$'

# The whole suite, the real-window test included, with AddressSanitizer and UndefinedBehaviorSanitizer.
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
	@cd $(BUILD) && cpack >/dev/null && ls -1 $(CURDIR)/$(BUILD)/zarandel_*.deb

# Any error or warning fails.
lint-package: package
	@lintian --fail-on error,warning $(BUILD)/zarandel_*.deb && echo "lintian: no errors, no warnings"

bench: build
	@bench/run-bench $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
