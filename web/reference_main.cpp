// The page's picture computed natively: the same lesson code the page runs
// as WebAssembly, here as a command for the page's tests to compare with.
//
//   web_reference GRADIENT ZOOM EXTRAS WIDTH HEIGHT [en] [angle REPLY | rezoom N]...
//
// writes the picture as JSON on standard output; a reply that is not an
// angle writes its message on standard error.

#include <cstdlib>
#include <iostream>
#include <string>

#include "surface/core/picture_json.h"
#include "web/lesson.h"

using namespace diathlasi;

int main(int argc, char** argv) {
    if (argc < 6) {
        std::cerr << "usage: web_reference GRADIENT ZOOM EXTRAS WIDTH HEIGHT [en] [angle A | rezoom N]...\n";
        return 2;
    }
    web::Lesson lesson;
    int i = 6;
    if (i < argc && std::string(argv[i]) == "en") {
        lesson.set_texts(web::PageTexts::english());
        ++i;
    }
    lesson.start(
        Settings{static_cast<std::int16_t>(std::atoi(argv[1])), static_cast<std::int16_t>(std::atoi(argv[2]))});
    for (; i + 1 < argc; i += 2) {
        const std::string what = argv[i];
        if (what == "angle") {
            const std::string message = lesson.new_angle(argv[i + 1]);
            if (!message.empty()) std::cerr << message << '\n';
        } else if (what == "rezoom") {
            lesson.rezoom(static_cast<std::int16_t>(std::atoi(argv[i + 1])));
        } else {
            std::cerr << "web_reference: unknown step " << what << '\n';
            return 2;
        }
    }
    const Picture p = lesson.view_picture(web::Extras::from_bits(std::atoi(argv[3])), std::atof(argv[4]),
                                          std::atof(argv[5]));
    std::cout << picture_to_json(p);
    return 0;
}
