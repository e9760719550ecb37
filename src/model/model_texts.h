#pragma once
// The words the model writes into the picture and says in its dialogs. The
// program is written in Greek, so these are Greek unless the windows hand
// the model another language's words; the numbers between them keep their
// own formatting whatever the language.

#include <string>

namespace diathlasi {

struct ModelTexts {
    // The launch angle in the plot's corner: "γωνία = 45".
    std::string angle_label = "γωνία = ";
    // Beside the first point of each front: " T = 3".
    std::string step_label = " T = ";
    // A front point above the surface: "παράξενη τιμή = 0.35i = 5t = 3",
    // the three pieces joined with nothing between them.
    std::string strange_value = "παράξενη τιμή = ";
    std::string strange_ray = "i = ";
    std::string strange_step = "t = ";
    // Written in the shaded region below the depth where the speed law
    // reaches zero (a negative gradient).
    std::string no_speed = "εδώ η ταχύτητα θα ήταν μηδέν ή αρνητική: το μοντέλο δεν ισχύει";
    // The new-angle prompt.
    std::string angle_prompt = "Δώσε γωνία";
    // The short line under it: what an angle means.
    std::string angle_meaning = "0° οριζόντια προς τα δεξιά· θετικές γωνίες προς τα πάνω, αρνητικές προς τα κάτω";
    // A reply that is not an angle, quoted between these two.
    std::string rejected_reply_before = "Το «";
    std::string rejected_reply_after =
        "» δεν είναι γωνία. Δώσε τη γωνία σε μοίρες, με αριθμό, για παράδειγμα -30 ή 45,5.";
    // A ray asked for beyond the most a lesson takes; %1 is that number.
    std::string ray_limit =
        "Το μάθημα έχει ήδη %1 νέες ακτίνες, όσες χωράει. Άλλαξε τον συντελεστή ταχύτητας για να ξεκινήσει από "
        "την αρχή.";
};

}  // namespace diathlasi
