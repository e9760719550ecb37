#pragma once
// Numbers as text and back, the same on every platform the core is built for.
// The C++ library of the WebAssembly build has no floating-point
// std::to_chars / std::from_chars, so the picture's JSON, the travel-time
// table and the angle reader all go through these two instead; the desktop
// uses them too, so both builds write and read numbers by the same code.
//
// Written in the "C" locale whatever the program's locale is: the decimal
// mark is always a point.

#include <string>
#include <string_view>
#include <system_error>

namespace diathlasi {

// Appends the shortest text that reads back to exactly `v`, in the form
// std::to_chars(first, last, v) gives: plain ("-50.100002", "0.25") or with
// an exponent ("1e-07", "1e+30"), whichever is shorter, the plain one on a
// tie; "inf", "-inf", "nan" for the values that are no number.
void append_shortest(std::string& out, float v);
void append_shortest(std::string& out, double v);
std::string shortest_text(float v);
std::string shortest_text(double v);

// Reads a decimal number at the start of [first, last) as std::from_chars
// does with the general format: an optional '-', digits with an optional
// point, an optional exponent; also "inf", "infinity" and "nan" in any case.
// No blanks and no '+'. `ptr` is where the number ended (first when there is
// none, with ec invalid_argument); a number too large for a double, or too
// close to zero to be told from it, gives result_out_of_range and leaves
// `value` unchanged.
struct NumberRead {
    const char* ptr;
    std::errc ec;
};
NumberRead read_double(const char* first, const char* last, double& value);

}  // namespace diathlasi
