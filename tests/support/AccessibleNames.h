// The name each control announces to a screen reader, and the kind of control it is announced as, in the
// window as openWindowAsReached() opens it. The tests of every platform's accessibility read this one
// table, so that what Linux and Windows users hear cannot drift apart.
#pragma once

struct AccessibleControl {
    const char *window;
    const char *control; // object name
    const char *kind;    // "text box", "list", "picture", "label" or "reading"
    const char *name;
};

inline constexpr AccessibleControl accessibleControls[] = {
    {"input", "txtName", "text box", "Name"},
    {"input", "cboMonth", "list", "Month of birth"},
    {"input", "cboDate", "list", "Day of birth"},
    {"input", "cboYear", "list", "Year of birth"},
    {"result", "picZodiac", "picture", "Capricorn, the Goat: the constellation"},
    {"result", "picArabic", "picture", "Jadee in Arabic script"},
    {"result aries", "picZodiac", "picture", "Aries, the Ram: the constellation"},
    {"result aries", "picArabic", "picture", "Hamal in Arabic script"},
    {"result", "RTB", "reading", "Reading"},
    {"result", "lblResult(0)", "label", "English Sun Sign: Capricorn"},
    {"result", "lblResult(1)", "label", "Arabic Sun Sign: Jadee"},
    {"result", "lblResult(2)", "label", "Phonetic: Al Hadiy"},
    {"about", "Picture1", "picture", "Zarandel icon"},
    {"closing", "picNagscreen2Icon", "picture", "Zarandel icon"},
    {"closing", "txtName", "text box", "Your Name"},
    {"closing", "txtEmail", "text box", "Your Email Address"},
    {"closing", "txtMessage", "text box", "Your Message"},
    {"closing", "txtFriendName", "text box", "Friend's Name"},
    {"closing", "txtFriendEmail", "text box", "Friend's Email Address"},
};
