<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="el">
<context>
    <name>diathlasi::App</name>
    <message>
        <source>Διάθλαση</source>
        <translation>Refraction</translation>
    </message>
</context>
<context>
    <name>diathlasi::Axes</name>
    <message>
        <source>x</source>
        <extracomment>The axis along the surface: the horizontal distance.</extracomment>
        <translation>x</translation>
    </message>
    <message>
        <source>βάθος</source>
        <extracomment>The axis down the left edge of the plot.</extracomment>
        <translation>depth</translation>
    </message>
    <message>
        <source>επιφάνεια</source>
        <extracomment>Written just above the surface line.</extracomment>
        <translation>surface</translation>
    </message>
</context>
<context>
    <name>diathlasi::CommandLine</name>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>αρχική θέση της μπάρας του συντελεστή ταχύτητας, %1 έως %2
(ο συντελεστής είναι N/100· συνήθως 25)</source>
        <translation>starting position of the speed coefficient bar, %1 to %2
(the coefficient is N/100; usually 25)</translation>
    </message>
    <message>
        <source>αρχική θέση της μπάρας κλίμακας, %1 έως %2 (συνήθως 20)</source>
        <translation>starting position of the scale bar, %1 to %2 (usually 20)</translation>
    </message>
    <message>
        <source>ΜΟΙΡΕΣ</source>
        <translation>DEGREES</translation>
    </message>
    <message>
        <source>με --export: νέα ακτίνα σε αυτή τη γωνία, όπως με το κουμπί
«Δώσε νέα τιμή για αρχική κλίση»· δίνεται έως %1 φορές</source>
        <translation>with --export: a new ray at this angle, as with the button
“New starting angle”; may be given up to %1 times</translation>
    </message>
    <message>
        <source>με --export: στο τέλος αλλάζει την κλίμακα σε N, όπως η μπάρα</source>
        <translation>with --export: sets the scale to N at the end, as the bar does</translation>
    </message>
    <message>
        <source>ΑΡΧΕΙΟ</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>χωρίς παράθυρα: κάνει ό,τι το «Συνέχισε», μετά τις --angle και
την --rezoom, και γράφει την εικόνα στο ΑΡΧΕΙΟ χωρίς να χρειάζεται
οθόνη· καταλήξεις: %1</source>
        <translation>without windows: does what “Continue” does, then the --angle and
--rezoom options, and writes the picture to FILE with no need for
a screen; extensions: %1</translation>
    </message>
    <message>
        <source>ΠxΥ</source>
        <translation>WxH</translation>
    </message>
    <message>
        <source>με --export: μέγεθος του σχεδίου σε pixel (συνήθως 1344x1080)</source>
        <translation>with --export: size of the plot drawn in pixels (usually 1344x1080)</translation>
    </message>
    <message>
        <source>γλώσσα: el ελληνικά (συνήθως), en αγγλικά· αλλιώς από τη
μεταβλητή DIATHLASI_LANG</source>
        <translation>language: el Greek (the default), en English; otherwise taken
from the DIATHLASI_LANG variable</translation>
    </message>
    <message>
        <source>αυτή η βοήθεια</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>η έκδοση του προγράμματος</source>
        <translation>the program&apos;s version</translation>
    </message>
    <message>
        <source>άγνωστη επιλογή «%1» (δείτε --help)</source>
        <translation>unknown option “%1” (see --help)</translation>
    </message>
    <message>
        <source>περιττό όρισμα «%1» (δείτε --help)</source>
        <translation>unexpected argument “%1” (see --help)</translation>
    </message>
    <message>
        <source>η επιλογή %1 χρειάζεται τιμή</source>
        <translation>the option %1 needs a value</translation>
    </message>
    <message>
        <source>η επιλογή %1 δεν παίρνει τιμή</source>
        <translation>the option %1 takes no value</translation>
    </message>
    <message>
        <source>η επιλογή %1 δίνεται μία φορά μόνο</source>
        <translation>the option %1 can be given only once</translation>
    </message>
    <message>
        <source>δίνονται το πολύ %1 επιλογές --angle</source>
        <translation>at most %1 --angle options can be given</translation>
    </message>
    <message>
        <source>η τιμή «%1» της %2 πρέπει να είναι ακέραιος από %3 έως %4</source>
        <translation>the value “%1” of %2 must be a whole number from %3 to %4</translation>
    </message>
    <message>
        <source>η γωνία «%1» δεν είναι αριθμός μοιρών</source>
        <translation>the angle “%1” is not a number of degrees</translation>
    </message>
    <message>
        <source>η επιλογή --export χρειάζεται όνομα αρχείου</source>
        <translation>the option --export needs a file name</translation>
    </message>
    <message>
        <source>άγνωστος τύπος αρχείου «%1»: επιτρέπονται %2</source>
        <translation>unknown file type “%1”: %2 are allowed</translation>
    </message>
    <message>
        <source>το μέγεθος «%1» πρέπει να είναι ΠΛΑΤΟΣxΥΨΟΣ σε pixel, από 1 έως %2</source>
        <translation>the size “%1” must be WIDTHxHEIGHT in pixels, from 1 to %2</translation>
    </message>
    <message>
        <source>άγνωστη γλώσσα «%1»: επιτρέπονται el (ελληνικά) και en (αγγλικά)</source>
        <translation>unknown language “%1”: el (Greek) and en (English) are allowed</translation>
    </message>
    <message>
        <source>η επιλογή %1 ισχύει μόνο μαζί με --export</source>
        <translation>the option %1 works only together with --export</translation>
    </message>
    <message>
        <source>Οι επιλογές εκτός από την --angle δίνονται μία φορά η καθεμία· η τιμή
γράφεται και μετά από =, για παράδειγμα --zoom=20.
Παράδειγμα: diathlasi --gradient 10 --angle 45 --export εικόνα.png
Κωδικοί εξόδου: 0 επιτυχία, 1 το αρχείο δεν γράφτηκε, 2 λάθος επιλογή ή χωρίς οθόνη.
</source>
        <translation>Every option but --angle is given once at most; a value may also be
written after =, for example --zoom=20.
Example: diathlasi --gradient 10 --angle 45 --export picture.png
Exit codes: 0 success, 1 the file was not written, 2 bad option or no display.
</translation>
    </message>
    <message>
        <source> και </source>
        <extracomment>Joins the last file extension to the others: &quot;.png, .svg, .pdf και .json&quot;.</extracomment>
        <translation> and </translation>
    </message>
    <message>
        <source>με --export: μόνο το σχέδιο του μαθήματος, χωρίς τους άξονες,
το υπόμνημα και τη γραμμή των ρυθμίσεων</source>
        <translation>with --export: the lesson&apos;s drawing alone, without the axes,
the key and the settings line</translation>
    </message>
    <message>
        <source>με --export ή --travel-times: τα χρώματα της εικόνας, lesson του μαθήματος
(συνήθως) ή contrast «Υψηλή αντίθεση», για προβολέα και ασπρόμαυρη εκτύπωση</source>
        <translation>with --export or --travel-times: the picture&apos;s colours, lesson the lesson&apos;s
own (the default) or contrast &quot;High contrast&quot;, for a projector and grey printing</translation>
    </message>
    <message>
        <source>για αρχεία .pdf: το χαρτί, a4 (συνήθως) ή letter· η εικόνα όσο μεγαλύτερη
χωρά, με περιθώρια, τις ρυθμίσεις για τίτλο και το υπόμνημα δίπλα ή κάτω</source>
        <translation>for .pdf files: the paper, a4 (the default) or letter; the picture as large
as fits, with margins, the settings as its title and the key beside or below</translation>
    </message>
    <message>
        <source>άγνωστο χαρτί «%1»: επιτρέπονται a4 και letter</source>
        <translation>unknown paper &quot;%1&quot;: a4 and letter are allowed</translation>
    </message>
    <message>
        <source>η %1 ισχύει μόνο όταν γράφεται αρχείο .pdf (με --export, --travel-times ή --seismograms)</source>
        <translation>%1 applies only when a .pdf file is written (with --export, --travel-times or --seismograms)</translation>
    </message>
    <message>
        <source>άγνωστα χρώματα «%1»: επιτρέπονται lesson (του μαθήματος) και contrast (υψηλή αντίθεση)</source>
        <translation>unknown colours &quot;%1&quot;: lesson (the lesson&apos;s own) and contrast (high contrast) are allowed</translation>
    </message>
    <message>
        <source>ΠΑΧΟΣ</source>
        <translation>THICKNESS</translation>
    </message>
    <message>
        <source>με --export: το μέσο ως λεπτά στρώματα αυτού του πάχους (%1 έως %2)
και κάθε ακτίνα μέσα από αυτά με τον νόμο του Snell</source>
        <translation>with --export: the medium as thin layers of this thickness (%1 to %2)
and every ray through them by Snell&apos;s law</translation>
    </message>
    <message>
        <source>με --export: και τα ακριβή μέτωπα κύματος στους χρόνους των βημάτων</source>
        <translation>with --export: the exact wavefronts at the times of the steps as well</translation>
    </message>
    <message>
        <source>με --export: από κάτω, αχνά, τα μέτωπα και οι ακτίνες με τον συντελεστή
N (%1 έως %2), όπως μετά από αλλαγή του συντελεστή</source>
        <translation>with --export: underneath, faint, the fronts and rays with the coefficient
N (%1 to %2), as after a change of the coefficient</translation>
    </message>
    <message>
        <source>χωρίς παράθυρα: γράφει τη δρομοχρονική καμπύλη στο ΑΡΧΕΙΟ, ως πίνακα
.csv (x,T) ή ως εικόνα (%1)· δέχεται και --angle</source>
        <translation>without windows: writes the travel-time curve to FILE, as a .csv table
(x,T) or as a picture (%1); --angle may be given too</translation>
    </message>
    <message>
        <source>το πάχος «%1» της --layers πρέπει να είναι αριθμός από %2 έως %3, με τελεία</source>
        <translation>the thickness “%1” of --layers must be a number from %2 to %3, with a decimal point</translation>
    </message>
    <message>
        <source>άγνωστος τύπος αρχείου «%1» για την --travel-times: επιτρέπονται .csv, %2</source>
        <translation>unknown file type “%1” for --travel-times: .csv, %2 are allowed</translation>
    </message>
    <message>
        <source>η --export και η --travel-times γράφουν στο ίδιο αρχείο «%1»: δώστε δύο διαφορετικά ονόματα</source>
        <translation>--export and --travel-times would write the same file “%1”: give two different names</translation>
    </message>
    <message>
        <source>N|ΘΕΣΕΙΣ</source>
        <translation>N|PLACES</translation>
    </message>
    <message>
        <source>σεισμική διασκόπηση: N γεώφωνα σε ίσες αποστάσεις στο πλάτος της εικόνας
(1 έως 200, συνήθως 12), ή οι θέσεις τους x χωρισμένες με κόμμα: -40,0,25</source>
        <translation>refraction survey: N geophones evenly spaced across the picture
(1 to 200, usually 12), or their places x separated by commas: -40,0,25</translation>
    </message>
    <message>
        <source>ΕΠΙΠΕΔΟ</source>
        <translation>LEVEL</translation>
    </message>
    <message>
        <source>θόρυβος στα σεισμογράμματα, από 0 (συνήθως) έως 10· 1 είναι το πλάτος
του κύματος που ανεβαίνει κατακόρυφα από την πηγή</source>
        <translation>noise on the seismograms, from 0 (usual) to 10; 1 is the amplitude
of the wave that comes straight up from the source</translation>
    </message>
    <message>
        <source>ο σπόρος του θορύβου: ίδιος σπόρος, ίδιος θόρυβος (συνήθως 1)</source>
        <translation>the seed of the noise: the same seed, the same noise (usually 1)</translation>
    </message>
    <message>
        <source>χωρίς παράθυρα: γράφει τα σεισμογράμματα των γεωφώνων, με τις
αυτόματες αναγνώσεις των πρώτων αφίξεων, ως εικόνα (%1)</source>
        <translation>without windows: writes the geophones&apos; seismograms, with the
automatic picks of the first arrivals, as a picture (%1)</translation>
    </message>
    <message>
        <source>χωρίς παράθυρα: γράφει πίνακα .csv με μία γραμμή ανά γεώφωνο,
x,T_exact,T_pick (ακριβής πρώτη άφιξη και αυτόματη ανάγνωση)</source>
        <translation>without windows: writes a .csv table with a line for each geophone,
x,T_exact,T_pick (the exact first arrival and the automatic pick)</translation>
    </message>
    <message>
        <source>τα γεώφωνα «%1» πρέπει να είναι ένας ακέραιος από 1 έως %2 ή έως %2 θέσεις x χωρισμένες με κόμμα, με τελεία για τα δεκαδικά</source>
        <translation>the geophones “%1” must be a whole number from 1 to %2 or up to %2 places x separated by commas, with a point for decimals</translation>
    </message>
    <message>
        <source>ο θόρυβος «%1» πρέπει να είναι αριθμός από 0 έως %2, με τελεία</source>
        <translation>the noise “%1” must be a number from 0 to %2, with a point</translation>
    </message>
    <message>
        <source>άγνωστος τύπος αρχείου «%1» για την --seismograms: επιτρέπονται %2</source>
        <translation>unknown file type “%1” for --seismograms: %2 are allowed</translation>
    </message>
    <message>
        <source>το αρχείο «%1» της --survey πρέπει να τελειώνει σε .csv</source>
        <translation>the file “%1” of --survey must end in .csv</translation>
    </message>
    <message>
        <source>η %1 και η %2 γράφουν στο ίδιο αρχείο: δώστε διαφορετικά ονόματα</source>
        <translation>%1 and %2 write to the same file: give two different names</translation>
    </message>
    <message>
        <source>χωρίς παράθυρα: γράφει το μάθημα ως «Μυστήριο μέσο» για την τάξη, στο
ΑΡΧΕΙΟ.mystery: ο συντελεστής της --gradient κρυμμένος σε κωδικό, με τα
γεώφωνα, τον θόρυβο και τον σπόρο της διασκόπησης</source>
        <translation>without windows: writes the lesson as a “Mystery medium” for the class, to
FILE.mystery: the coefficient of --gradient hidden in a code, with the
survey&apos;s geophones, noise and seed</translation>
    </message>
    <message>
        <source>το αρχείο «%1» της --mystery πρέπει να τελειώνει σε .mystery</source>
        <translation>the file “%1” of --mystery must end in .mystery</translation>
    </message>
    <message>
        <source>Χρήση: diathlasi [--gradient N] [--zoom N] [--angle ΜΟΙΡΕΣ]... [--rezoom N]
                 [--export ΑΡΧΕΙΟ [--size ΠΛΑΤΟΣxΥΨΟΣ] [--bare] [--layers ΠΑΧΟΣ]
                                  [--exact-fronts] [--previous-gradient N]]
                 [--travel-times ΑΡΧΕΙΟ] [--geophones N|ΘΕΣΕΙΣ] [--noise ΕΠΙΠΕΔΟ]
                 [--seed N] [--seismograms ΑΡΧΕΙΟ] [--survey ΑΡΧΕΙΟ.csv]
                 [--mystery ΑΡΧΕΙΟ.mystery]
                 [--palette lesson|contrast] [--paper a4|letter] [--lang el|en]

Διάθλαση σεισμικών κυμάτων σε μέσο όπου η ταχύτητα αυξάνει γραμμικά με το βάθος.
Χωρίς επιλογές ανοίγει το εισαγωγικό παράθυρο.
</source>
        <translation>Usage: diathlasi [--gradient N] [--zoom N] [--angle DEGREES]... [--rezoom N]
                 [--export FILE [--size WIDTHxHEIGHT] [--bare] [--layers THICKNESS]
                                  [--exact-fronts] [--previous-gradient N]]
                 [--travel-times FILE] [--geophones N|PLACES] [--noise LEVEL]
                 [--seed N] [--seismograms FILE] [--survey FILE.csv]
                 [--mystery FILE.mystery]
                 [--palette lesson|contrast] [--paper a4|letter] [--lang el|en]

Refraction of seismic waves in a medium whose speed grows linearly with depth.
Without options it opens the introduction window.
</translation>
    </message>
</context>
<context>
    <name>diathlasi::DisplayCheck</name>
    <message>
        <source>diathlasi: δεν βρέθηκε οθόνη (display) για να ανοίξουν τα παράθυρα· ορίστε DISPLAY ή QT_QPA_PLATFORM</source>
        <translation>diathlasi: no display was found to open the windows on; set DISPLAY or QT_QPA_PLATFORM</translation>
    </message>
</context>
<context>
    <name>diathlasi::ExportFormats</name>
    <message>
        <source>Εικόνα PNG</source>
        <translation>PNG image</translation>
    </message>
    <message>
        <source>Διανυσματική εικόνα SVG</source>
        <translation>SVG vector image</translation>
    </message>
    <message>
        <source>Έγγραφο PDF</source>
        <translation>PDF document</translation>
    </message>
    <message>
        <source>Δεδομένα της εικόνας JSON</source>
        <translation>JSON picture data</translation>
    </message>
</context>
<context>
    <name>diathlasi::FrontReplay</name>
    <message>
        <source>Κίνηση μετώπων</source>
        <translation>Animate the fronts</translation>
    </message>
    <message>
        <source>T = %1 · παύση</source>
        <translation>T = %1 · paused</translation>
    </message>
    <message>
        <source>T = %1</source>
        <translation>T = %1</translation>
    </message>
</context>
<context>
    <name>diathlasi::Handout</name>
    <message>
        <source>συντελεστής ταχύτητας %1</source>
        <extracomment>The speed gradient in the settings line of a saved picture.</extracomment>
        <translation>speed gradient %1</translation>
    </message>
    <message>
        <source>κλίμακα Χ %1</source>
        <extracomment>The zoom factor in the settings line of a saved picture; the Χ stands for &quot;times&quot;.</extracomment>
        <translation>zoom × %1</translation>
    </message>
    <message>
        <source> … και %1 ακόμη</source>
        <extracomment>After the first launch angles of a long list: how many more rays there are.</extracomment>
        <translation> … and %1 more</translation>
    </message>
    <message>
        <source>γωνία: %1</source>
        <extracomment>The launch angle of the one ray in a saved picture.</extracomment>
        <translation>angle: %1</translation>
    </message>
    <message>
        <source>γωνίες: %1</source>
        <extracomment>The launch angles of the rays in a saved picture, in the order they were given.</extracomment>
        <translation>angles: %1</translation>
    </message>
</context>
<context>
    <name>diathlasi::IntroWindow</name>
    <message>
        <source>Στο πρόγραμμα αυτό παρουσιάζονται τα μέτωπα κύματος και οι ακτίνες για μια πηγή που βρίσκεται σε ένα μέσο στο οποίο η ταχύτητα αυξάνει με το βάθος. Μπορούμε να φανταστούμε ότι το μέσο  αποτελείται από πολλά στρώματα πάχους dψ και ότι ένα στρώμα σε βάθος ψ+dψ, η ταχύτητα του κύματος είναι c+dc, όπου c η ταχύτητα σε βάθος ψ. Ένα ερώτημα: αν η ακτίνα ενός κύματος ξεκινά με κλίση μηδέν πώς θα συνεχιστεί;</source>
        <translation>This program shows the wavefronts and the rays of a source that lies in a medium in which the speed increases with depth. We can imagine that the medium consists of many layers of thickness dψ, and that in a layer at depth ψ+dψ the speed of the wave is c+dc, where c is the speed at depth ψ. A question: if the ray of a wave starts out with zero slope, how will it continue?</translation>
    </message>
    <message>
        <source>TA KYMATA ΓΙΑ ΑΥΞΑΝΟΜΕΝΟ ΒΑΘΟΣ</source>
        <translation>WAVES AT INCREASING DEPTH</translation>
    </message>
    <message>
        <source>Συνέχισε</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Συνέχεια του προηγούμενου μαθήματος</source>
        <translation>Continue the previous lesson</translation>
    </message>
    <message>
        <source>Διάθλαση, έκδοση %1</source>
        <translation>Refraction, version %1</translation>
    </message>
    <message>
        <source>Πηγή κυμάτων</source>
        <translation>Wave source</translation>
    </message>
    <message>
        <source>Αρχική διεύθυνση</source>
        <translation>Starting direction</translation>
    </message>
    <message>
        <source>Δείξε μια ακτίνα μέσα από τα στρώματα</source>
        <translation>Show a ray through the layers</translation>
    </message>
</context>
<context>
    <name>diathlasi::Legend</name>
    <message>
        <source>πηγή κυμάτων</source>
        <extracomment>The key to the marks: the red mark where the waves start.</extracomment>
        <translation>wave source</translation>
    </message>
    <message>
        <source>σημεία των μετώπων</source>
        <extracomment>The key: the green dots the march computes.</extracomment>
        <translation>front points</translation>
    </message>
    <message>
        <source>μέτωπο κύματος στο βήμα T</source>
        <extracomment>The key: the lines that join a step&apos;s points; T is the step label written beside them.</extracomment>
        <translation>wavefront at step T</translation>
    </message>
    <message>
        <source>ακτίνα που ξεκινά κάτω ή κατακόρυφα</source>
        <extracomment>The key: a ray drawn green, all along its path: one launched downward (or straight up or down).</extracomment>
        <translation>ray launched downward or vertically</translation>
    </message>
    <message>
        <source>ακτίνα που ξεκινά προς τα πάνω</source>
        <extracomment>The key: a ray drawn blue, all along its path: one launched upward.</extracomment>
        <translation>ray launched upward</translation>
    </message>
    <message>
        <source>ευθεία ακτίνα (συντελεστής 0)</source>
        <extracomment>The key: the red ray of a uniform medium (speed gradient 0), a straight line.</extracomment>
        <translation>straight ray (gradient 0)</translation>
    </message>
    <message>
        <source>αρχική διεύθυνση της ακτίνας</source>
        <extracomment>The key: the dotted line in the direction the ray is launched.</extracomment>
        <translation>launch direction of the ray</translation>
    </message>
    <message>
        <source>διεύθυνση άφιξης στην επιφάνεια</source>
        <extracomment>The key: the dotted line at a ray&apos;s exit, the direction in which the ray arrives at the surface, drawn back into the ground.</extracomment>
        <translation>direction of arrival at the surface</translation>
    </message>
    <message>
        <source>το μέσο κάτω από την επιφάνεια</source>
        <extracomment>The key: the coloured medium below the ground surface.</extracomment>
        <translation>the medium below the surface</translation>
    </message>
    <message>
        <source>χωρίς ταχύτητα: εδώ το μοντέλο δεν ισχύει</source>
        <extracomment>The key: the grey shade deep down where, at a negative gradient, the speed law gives no speed.</extracomment>
        <translation>no speed: the model does not hold here</translation>
    </message>
    <message>
        <source>λεπτά στρώματα σταθερής ταχύτητας</source>
        <extracomment>The key: the medium shaded as thin layers, each of one speed.</extracomment>
        <translation>thin layers of constant speed</translation>
    </message>
    <message>
        <source>ακτίνα μέσα από τα στρώματα (νόμος του Snell)</source>
        <extracomment>The key: the orange polyline of a ray traced through the thin layers.</extracomment>
        <translation>ray through the layers (Snell&apos;s law)</translation>
    </message>
    <message>
        <source>ακριβές μέτωπο κύματος</source>
        <extracomment>The key: the purple circles of the exact solution.</extracomment>
        <translation>exact wavefront</translation>
    </message>
    <message>
        <source>πριν από την αλλαγή του συντελεστή</source>
        <extracomment>The key: the faint fronts and rays of the picture before the last change of the speed gradient.</extracomment>
        <translation>before the change of the coefficient</translation>
    </message>
    <message>
        <source>Τα μέτωπα του μαθήματος: κάθε σημείο τους προχωρά ευθεία από την πηγή, με την ταχύτητα που έχει εκεί όπου βρίσκεται. Τα ακριβή μέτωπα ακολουθούν τις καμπύλες ακτίνες· γι’ αυτό τα δύο διαφέρουν, λίγο στην αρχή και περισσότερο αργότερα.</source>
        <extracomment>The key, under its rows while the exact fronts are on: what the march&apos;s front lines and the exact fronts are, and why they differ.</extracomment>
        <translation>The lesson&apos;s fronts: each of their points moves straight out from the source, at the speed where it is. The exact fronts follow the curved rays; so the two differ, a little at first and more later.</translation>
    </message>
    <message>
        <source>γεώφωνο (σεισμόμετρο) στην επιφάνεια</source>
        <extracomment>The key: the small triangles on the surface line, the geophones of a refraction survey.</extracomment>
        <translation>geophone (seismometer) on the surface</translation>
    </message>
</context>
<context>
    <name>diathlasi::LegendView</name>
    <message>
        <source>Υπόμνημα</source>
        <translation>Key</translation>
    </message>
</context>
<context>
    <name>diathlasi::MainWindow</name>
    <message>
        <source>συντελεστής για ταχύτητα =%1</source>
        <translation>Speed coefficient =%1</translation>
    </message>
    <message>
        <source>κλίμακα Χ %1</source>
        <extracomment>The zoom factor; the X stands for &quot;times&quot;.</extracomment>
        <translation>Scale × %1</translation>
    </message>
    <message>
        <source>x = %1  πάνω από την επιφάνεια</source>
        <translation>x = %1  above the surface</translation>
    </message>
    <message>
        <source>x = %1  βάθος = %2  ταχύτητα = %3</source>
        <translation>x = %1  depth = %2  speed = %3</translation>
    </message>
    <message>
        <source>ΔΙΑΘΛΑΣΗ ΣΕ ΜΕΤΑΒΛΗΤΟ </source>
        <translation>REFRACTION IN A VARIABLE MEDIUM</translation>
    </message>
    <message>
        <source>Δώσε νέα τιμή για αρχική κλίση</source>
        <translation>New starting angle</translation>
    </message>
    <message>
        <source>ΤΕΛΟΣ</source>
        <translation>END</translation>
    </message>
    <message>
        <source>Συντελεστής ταχύτητας: πόσο αυξάνει η ταχύτητα του κύματος σε κάθε μονάδα βάθους (από -0.10 έως 0.30)</source>
        <translation>Speed coefficient: how much the wave speed increases with each unit of depth (from -0.10 to 0.30)</translation>
    </message>
    <message>
        <source>Κλίμακα του σχεδίου: προς τα δεξιά απομακρύνεται, προς τα αριστερά πλησιάζει</source>
        <translation>Scale of the drawing: to the right it zooms out, to the left it zooms in</translation>
    </message>
    <message>
        <source>x = %1  βάθος = %2  εδώ το μοντέλο δεν ισχύει (ταχύτητα ≤ 0)</source>
        <translation>x = %1  depth = %2  the model does not hold here (speed ≤ 0)</translation>
    </message>
</context>
<context>
    <name>diathlasi::OverlayPanel</name>
    <message>
        <source>Λεπτά στρώματα</source>
        <translation>Thin layers</translation>
    </message>
    <message>
        <source>Το μέσο ως οριζόντια στρώματα σταθερής ταχύτητας, όπως στην εισαγωγή, και κάθε ακτίνα μέσα από αυτά με τον νόμο του Snell (πορτοκαλί τεθλασμένη)</source>
        <translation>The medium as horizontal layers of constant speed, as in the introduction, and every ray through them by Snell&apos;s law (orange polyline)</translation>
    </message>
    <message>
        <source>Ακριβή μέτωπα</source>
        <translation>Exact fronts</translation>
    </message>
    <message>
        <source>Τα ακριβή μέτωπα κύματος (κύκλοι) στους χρόνους των βημάτων, για σύγκριση με τα υπολογισμένα</source>
        <translation>The exact wavefronts (circles) at the times of the steps, to compare with the computed ones</translation>
    </message>
    <message>
        <source>Σύγκριση με τον προηγούμενο συντελεστή</source>
        <translation>Compare with the previous coefficient</translation>
    </message>
    <message>
        <source>Μετά από αλλαγή του συντελεστή, τα μέτωπα και οι ακτίνες του προηγούμενου μένουν αχνά κάτω από τα νέα</source>
        <translation>After a change of the coefficient, the fronts and rays of the previous one stay faint under the new ones</translation>
    </message>
    <message>
        <source>Δρομοχρονική καμπύλη</source>
        <translation>Travel-time curve</translation>
    </message>
    <message>
        <source>Μικρό διάγραμμα: χρόνος πρώτης άφιξης T στην επιφάνεια ως προς την απόσταση x</source>
        <translation>A small plot: the time T of the first arrival at the surface against the distance x</translation>
    </message>
    <message>
        <source>πάχος %1</source>
        <extracomment>The thickness of the thin layers, in the plot&apos;s units.</extracomment>
        <translation>thickness %1</translation>
    </message>
    <message>
        <source>Πάχος των στρωμάτων: από λίγα στρώματα σε όλο το ύψος του σχεδίου (αριστερά) ως στρώματα πάχους ενός pixel (δεξιά)</source>
        <translation>Thickness of the layers: from a few layers over the whole height of the plot (left) to layers one pixel thick (right)</translation>
    </message>
</context>
<context>
    <name>diathlasi::Page</name>
    <message>
        <source>Στρώματα του μέσου, η πηγή κυμάτων και η αρχική διεύθυνση της ακτίνας</source>
        <translation>Layers of the medium, the wave source and the starting direction of the ray</translation>
    </message>
    <message>
        <source>ΔΙΑΘΛΑΣΗ ΣΕ ΜΕΤΑΒΛΗΤΟ ΜΕΣΟ</source>
        <translation>REFRACTION IN A VARIABLE MEDIUM</translation>
    </message>
    <message>
        <source>Ή σύρε πάνω στο σχέδιο προς τη διεύθυνση που θέλεις: η ακτίνα ξεκινά από την πηγή προς εκεί.</source>
        <translation>Or drag on the plot towards the direction you want: the ray leaves the source that way.</translation>
    </message>
    <message>
        <source>Τι άλλο δείχνει το σχέδιο</source>
        <translation>What else the plot shows</translation>
    </message>
    <message>
        <source>κλίμακες απόστασης και βάθους</source>
        <translation>distance and depth scales</translation>
    </message>
    <message>
        <source>ακριβή μέτωπα κύματος</source>
        <translation>exact wavefronts</translation>
    </message>
    <message>
        <source>λεπτά στρώματα και οι ακτίνες μέσα από αυτά</source>
        <translation>thin layers, and the rays through them</translation>
    </message>
    <message>
        <source>πάχος στρωμάτων %1</source>
        <translation>layer thickness %1</translation>
    </message>
    <message>
        <source>Από λίγα στρώματα σε όλο το ύψος του σχεδίου (αριστερά) ως στρώματα πάχους ενός pixel (δεξιά).</source>
        <translation>From a few layers over the whole height of the plot (left) to layers one pixel thick (right).</translation>
    </message>
    <message>
        <source>σύγκριση με τον προηγούμενο συντελεστή (αχνά)</source>
        <translation>comparison with the previous coefficient (faint)</translation>
    </message>
    <message>
        <source>Σταμάτησε την κίνηση</source>
        <translation>Stop the animation</translation>
    </message>
    <message>
        <source>Αποθήκευση εικόνας (PNG)</source>
        <translation>Save picture (PNG)</translation>
    </message>
    <message>
        <source>Σύνδεσμος γι’ αυτή την εικόνα</source>
        <translation>Link to this picture</translation>
    </message>
    <message>
        <source>Αντιγραφή</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Ο σύνδεσμος αντιγράφηκε.</source>
        <translation>The link has been copied.</translation>
    </message>
    <message>
        <source>Η αντιγραφή δεν έγινε· επίλεξε τον σύνδεσμο και αντίγραψέ τον.</source>
        <translation>Copying failed; select the link and copy it.</translation>
    </message>
    <message>
        <source>Σχέδιο: μέτωπα κύματος και ακτίνες από την πηγή· συντελεστής %1, κλίμακα Χ %2, ακτίνες με γωνίες %3</source>
        <translation>Plot: wavefronts and rays from the source; coefficient %1, scale × %2, rays at angles %3</translation>
    </message>
    <message>
        <source>Υπόμνημα του σχεδίου: πηγή, σημεία και γραμμές των μετώπων, ακτίνες, αρχική διεύθυνση, επιφάνεια</source>
        <translation>Key to the plot: source, points and lines of the fronts, rays, starting direction, surface</translation>
    </message>
    <message>
        <source>Δρομοχρονική καμπύλη: ο χρόνος άφιξης του κύματος σε κάθε σημείο της επιφάνειας</source>
        <translation>Travel-time curve: when the wave reaches each point of the surface</translation>
    </message>
    <message>
        <source>—</source>
        <extracomment>A figure a ray does not have.</extracomment>
        <translation>—</translation>
    </message>
    <message>
        <source>Ελληνικά</source>
        <extracomment>The language&apos;s own name, on the link that shows the page in it.</extracomment>
        <translation>English</translation>
    </message>
    <message>
        <source>Η τιμή «%1» του %2 στη διεύθυνση αγνοήθηκε: πρέπει να είναι ακέραιος από %3 έως %4.</source>
        <translation>The value “%1” of %2 in the address was ignored: it must be a whole number from %3 to %4.</translation>
    </message>
    <message>
        <source>Η τιμή «%1» του %2 στη διεύθυνση αγνοήθηκε: πρέπει να είναι αριθμός από %3 έως %4.</source>
        <translation>The value “%1” of %2 in the address was ignored: it must be a number from %3 to %4.</translation>
    </message>
    <message>
        <source>diathlasi.png</source>
        <extracomment>The name offered for the saved picture.</extracomment>
        <translation>refraction.png</translation>
    </message>
    <message>
        <source>Από τη διεύθυνση αγνοήθηκαν: %1.</source>
        <translation>Ignored in the address: %1.</translation>
    </message>
    <message>
        <source>«%1»</source>
        <extracomment>A value from the address, in quotation marks.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Η διεύθυνση δίνει %1 γωνίες· το σχέδιο δείχνει τις πρώτες %2.</source>
        <translation>The address gives %1 angles; the plot shows the first %2.</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>What separates the thousands in a number.</extracomment>
        <translation>,</translation>
    </message>
    <message>
        <source>Η σελίδα δεν μπόρεσε να ξεκινήσει.</source>
        <translation>The page could not start.</translation>
    </message>
    <message>
        <source>Ξαναφόρτωσέ τη</source>
        <translation>Reload it</translation>
    </message>
    <message>
        <source>Τα γεώφωνα «%1» στη διεύθυνση αγνοήθηκαν: πρέπει να είναι ένας ακέραιος από 1 έως %2 ή έως %2 θέσεις x χωρισμένες με κόμμα.</source>
        <extracomment>The geophones of a survey in the page&apos;s address: a count or their places separated by commas; %2 the most.</extracomment>
        <translation>The geophones “%1” in the address were ignored: they must be a whole number from 1 to %2 or up to %2 places x separated by commas.</translation>
    </message>
    <message>
        <source>Ο κωδικός μυστηρίου «%1» στη διεύθυνση αγνοήθηκε.</source>
        <extracomment>A mystery medium&apos;s code in the page&apos;s address that is no code.</extracomment>
        <translation>The mystery code “%1” in the address was ignored.</translation>
    </message>
    <message>
        <source>Κλικ ή άγγιγμα πάνω σε ίχνος: ανάγνωση της πρώτης άφιξης· σύρσιμο: μετακίνηση· δεξί κλικ ή παρατεταμένο άγγιγμα πάνω στην ανάγνωση: διαγραφή.</source>
        <translation>Click or tap on a trace: pick the first arrival; drag: move the pick; right-click or a long touch on a pick: remove it.</translation>
    </message>
    <message>
        <source>Σύνδεσμος μυστηρίου</source>
        <extracomment>The button that makes a link to the lesson&apos;s medium with its coefficient hidden in a code.</extracomment>
        <translation>Mystery link</translation>
    </message>
    <message>
        <source>Ένας σύνδεσμος για την τάξη: το μέσο με τον συντελεστή της μπάρας, κρυμμένο σε κωδικό, με τα ίδια γεώφωνα.</source>
        <translation>A link for the class: the medium with the bar&apos;s coefficient, hidden in a code, with the same geophones.</translation>
    </message>
</context>
<context>
    <name>diathlasi::PictureExport</name>
    <message>
        <source>Η εικόνα δεν αποθηκεύτηκε στο «%1»: %2</source>
        <translation>The picture was not saved to “%1”: %2</translation>
    </message>
    <message>
        <source>Διάθλαση</source>
        <translation>Refraction</translation>
    </message>
    <message>
        <source>μηδενικό μέγεθος εικόνας</source>
        <translation>the picture has no size</translation>
    </message>
    <message>
        <source>η εγγραφή απέτυχε</source>
        <translation>writing failed</translation>
    </message>
    <message>
        <source>άγνωστος τύπος αρχείου (επιτρέπονται %1)</source>
        <translation>unknown file type (use %1)</translation>
    </message>
    <message>
        <source>, </source>
        <comment>before the last of the allowed extensions</comment>
        <translation> or </translation>
    </message>
    <message>
        <source>το όνομα του αρχείου δεν είναι γραμμένο σε UTF-8</source>
        <translation>the file name is not written in UTF-8</translation>
    </message>
</context>
<context>
    <name>diathlasi::PlotWidget</name>
    <message>
        <source>Αποθήκευση εικόνας…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Υψηλή αντίθεση</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>Αντιγραφή εικόνας</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Αποθήκευση εικόνας</source>
        <translation>Save picture</translation>
    </message>
</context>
<context>
    <name>diathlasi::PresentationMode</name>
    <message>
        <source>Λειτουργία παρουσίασης</source>
        <translation>Presentation mode</translation>
    </message>
    <message>
        <source>Παχύτερες γραμμές, μεγαλύτερα σημεία και γράμματα, για προβολή στην τάξη</source>
        <translation>Thicker lines, larger marks and letters, for a projector in class</translation>
    </message>
    <message>
        <source>Η επιλογή της λειτουργίας παρουσίασης δεν αποθηκεύτηκε για την επόμενη φορά: το αρχείο ρυθμίσεων «%1» δεν μπορεί να χρησιμοποιηθεί αυτή τη στιγμή.</source>
        <translation>Presentation mode was not saved for next time: the settings file “%1” cannot be used at the moment.</translation>
    </message>
</context>
<context>
    <name>diathlasi::QtDialogs</name>
    <message>
        <source>Εντάξει</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Άκυρο</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>diathlasi::RayFactsTable</name>
    <message>
        <source>Στοιχεία των ακτίνων</source>
        <translation>Ray facts</translation>
    </message>
    <message>
        <source>Αντιγραφή πίνακα ως κείμενο</source>
        <translation>Copy table as text</translation>
    </message>
    <message>
        <source>Γωνία εκτόξευσης σε μοίρες, όπως δόθηκε</source>
        <translation>Launch angle in degrees, as given</translation>
    </message>
    <message>
        <source>Πού ξαναβγαίνει η ακτίνα στην επιφάνεια (x)</source>
        <translation>Where the ray comes back to the surface (x)</translation>
    </message>
    <message>
        <source>Απόσταση πάνω στην επιφάνεια από το σημείο πάνω από την πηγή ως την έξοδο (αρνητική προς τα αριστερά)</source>
        <translation>Distance along the surface from the point above the source to the exit (negative to the left)</translation>
    </message>
    <message>
        <source>Το μεγαλύτερο βάθος που φτάνει η ακτίνα</source>
        <translation>The greatest depth the ray reaches</translation>
    </message>
    <message>
        <source>Χρόνος διαδρομής από την πηγή ως την επιφάνεια</source>
        <translation>Travel time from the source to the surface</translation>
    </message>
    <message>
        <source>Παράμετρος της ακτίνας p = συν(γωνία) / v: ο νόμος του Snell την κρατά ίδια σε όλο το μήκος της ακτίνας</source>
        <translation>Ray parameter p = cos(angle) / v: Snell&apos;s law keeps it the same along the whole ray</translation>
    </message>
    <message>
        <source>γωνία (°)</source>
        <translation>angle (°)</translation>
    </message>
    <message>
        <source>έξοδος
x</source>
        <translation>exit
x</translation>
    </message>
    <message>
        <source>απόσταση</source>
        <translation>distance</translation>
    </message>
    <message>
        <source>μέγιστο
βάθος</source>
        <translation>greatest
depth</translation>
    </message>
    <message>
        <source>χρόνος</source>
        <translation>time</translation>
    </message>
    <message>
        <source>p</source>
        <extracomment>The ray parameter; usually left as it is.</extracomment>
        <translation>p</translation>
    </message>
    <message>
        <source>%1 (εκτός εικόνας)</source>
        <translation>%1 (outside the picture)</translation>
    </message>
    <message>
        <source>* εκτός εικόνας</source>
        <translation>* outside the picture</translation>
    </message>
    <message>
        <source>Διάλεξε μια γραμμή ή κάνε κλικ πάνω σε μια ακτίνα για να τονιστεί· με τα βελάκια περνάς στην επόμενη.</source>
        <translation>Pick a row or click on a ray to make it stand out; the arrow keys move to the next.</translation>
    </message>
    <message>
        <source>δεν επιστρέφει</source>
        <translation>does not come back</translation>
    </message>
    <message>
        <source>Πού ξαναβγαίνει η ίδια ακτίνα όταν διασχίζει τα λεπτά στρώματα (x): όσο λεπταίνουν, τόσο πλησιάζει την έξοδο της ομαλής ακτίνας</source>
        <translation>Where the same ray comes back to the surface when it crosses the thin layers (x): the thinner they are, the closer it comes to the smooth ray&apos;s exit</translation>
    </message>
    <message>
        <source>έξοδος από
στρώματα</source>
        <translation>exit through
layers</translation>
    </message>
</context>
<context>
    <name>diathlasi::RecordSectionView</name>
    <message>
        <source>Σεισμογράμματα: ένα ίχνος για κάθε γεώφωνο, ο χρόνος προς τα κάτω. Κλικ ή άγγιγμα πάνω σε ίχνος: ανάγνωση της πρώτης άφιξης· σύρσιμο: μετακίνηση· δεξί κλικ ή παρατεταμένο άγγιγμα: διαγραφή.</source>
        <translation>Seismograms: one trace for each geophone, time downward. Click or tap on a trace: pick its first arrival; drag: move the pick; right click or a long touch: remove it.</translation>
    </message>
</context>
<context>
    <name>diathlasi::ReplacingFile</name>
    <message>
        <source>δεν είναι κανονικό αρχείο και δεν αντικαθίσταται</source>
        <translation>it is not an ordinary file and is not replaced</translation>
    </message>
    <message>
        <source>ο δίσκος γέμισε</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>εξαντλήθηκε ο χώρος που σας αναλογεί στον δίσκο</source>
        <translation>your share of the disk is used up</translation>
    </message>
    <message>
        <source>το αρχείο ξεπερνά το μέγιστο επιτρεπόμενο μέγεθος</source>
        <translation>the file is larger than the largest size allowed</translation>
    </message>
    <message>
        <source>δεν επιτρέπεται η εγγραφή εκεί</source>
        <translation>writing there is not permitted</translation>
    </message>
    <message>
        <source>ο δίσκος είναι μόνο για ανάγνωση</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>ο φάκελος δεν υπάρχει</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>μέρος της διαδρομής δεν είναι φάκελος</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>το όνομα είναι πολύ μεγάλο</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>οι συντομεύσεις του ονόματος κάνουν κύκλο</source>
        <translation>the links in the name go round in a circle</translation>
    </message>
    <message>
        <source>σφάλμα του δίσκου κατά την εγγραφή</source>
        <translation>the disk failed while writing</translation>
    </message>
</context>
<context>
    <name>diathlasi::Survey</name>
    <message>
        <source>σεισμογράμματα</source>
        <extracomment>Title of the record section: one seismogram for each geophone.</extracomment>
        <translation>seismograms</translation>
    </message>
    <message>
        <source>χρειάζονται τουλάχιστον τρεις πρώτες αφίξεις για να βρεθεί ο συντελεστής</source>
        <extracomment>The fit of the speed gradient to the picked first arrivals cannot be made: too few picks.</extracomment>
        <translation>at least three first arrivals are needed to find the coefficient</translation>
    </message>
    <message>
        <source>καμία τιμή του συντελεστή δεν εξηγεί αυτές τις αφίξεις: ελέγξτε τις αναγνώσεις</source>
        <extracomment>No gradient makes the law of the travel times fit the picked first arrivals.</extracomment>
        <translation>no value of the coefficient explains these arrivals: check the picks</translation>
    </message>
    <message>
        <source>x</source>
        <extracomment>Axis of the record section: distance along the surface.</extracomment>
        <translation>x</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>Axis of the record section: time, downward.</extracomment>
        <translation>T</translation>
    </message>
    <message>
        <source>εκτίμηση: συντελεστής %1 ± %2 · RMS %3</source>
        <extracomment>The gradient found from the picks: %1 the estimate, %2 its uncertainty, %3 the RMS misfit of the times.</extracomment>
        <translation>estimate: coefficient %1 ± %2 · RMS %3</translation>
    </message>
    <message>
        <source>εκτίμηση: συντελεστής %1 ± %2 · v₀ %4 ± %5 · RMS %3</source>
        <extracomment>The same with the surface speed found too: %4 the speed, %5 its uncertainty.</extracomment>
        <translation>estimate: coefficient %1 ± %2 · v₀ %4 ± %5 · RMS %3</translation>
    </message>
    <message>
        <source>αληθινός συντελεστής %1</source>
        <extracomment>The hidden gradient of a mystery medium, revealed beside the class&apos;s estimate.</extracomment>
        <translation>true coefficient %1</translation>
    </message>
    <message>
        <source>Ο πίνακας δεν αποθηκεύτηκε στο «%1»: %2</source>
        <translation>The table was not saved to “%1”: %2</translation>
    </message>
    <message>
        <source>η εγγραφή απέτυχε</source>
        <translation>writing failed</translation>
    </message>
</context>
<context>
    <name>diathlasi::SurveyPanel</name>
    <message>
        <source>Αποκάλυψη</source>
        <translation>Reveal</translation>
    </message>
    <message>
        <source>Σεισμική διασκόπηση</source>
        <translation>Refraction survey</translation>
    </message>
    <message>
        <source>Γεώφωνα στην επιφάνεια καταγράφουν τα κύματα· από τις πρώτες αφίξεις στα σεισμογράμματα βρίσκεται ο συντελεστής ταχύτητας</source>
        <translation>Geophones on the surface record the waves; the speed coefficient is found from the first arrivals on the seismograms</translation>
    </message>
    <message>
        <source>Πόσα γεώφωνα, σε ίσες αποστάσεις στο πλάτος του σχεδίου. Στο σχέδιο: κλικ στην επιφάνεια προσθέτει γεώφωνο, σύρσιμο το μετακινεί, δεξί κλικ το αφαιρεί.</source>
        <translation>How many geophones, evenly spaced across the plot. On the plot: a click on the surface adds a geophone, a drag moves it, a right click removes it.</translation>
    </message>
    <message>
        <source>Θόρυβος στα σεισμογράμματα (1: το πλάτος του κύματος που ανεβαίνει κατακόρυφα)</source>
        <translation>Noise on the seismograms (1: the amplitude of the wave that comes straight up)</translation>
    </message>
    <message>
        <source>Ο σπόρος του θορύβου: ίδιος σπόρος, ίδιος θόρυβος</source>
        <translation>The seed of the noise: the same seed, the same noise</translation>
    </message>
    <message>
        <source>και η ταχύτητα στην επιφάνεια v₀</source>
        <translation>and the surface speed v₀</translation>
    </message>
    <message>
        <source>Αυτόματη ανάγνωση</source>
        <translation>Automatic picking</translation>
    </message>
    <message>
        <source>Διαβάζει τις πρώτες αφίξεις από τα ίχνη, με λόγο ενέργειας</source>
        <translation>Picks the first arrivals from the traces, by an energy ratio</translation>
    </message>
    <message>
        <source>Καθάρισμα αναγνώσεων</source>
        <translation>Clear the picks</translation>
    </message>
    <message>
        <source>Μυστήριο μέσο</source>
        <translation>Mystery medium</translation>
    </message>
    <message>
        <source>Κρύβει τον συντελεστή που δείχνει τώρα η μπάρα, τα μέτωπα και τις ακτίνες: η τάξη τον βρίσκει από τις πρώτες αφίξεις</source>
        <translation>Hides the coefficient the bar shows now, the fronts and the rays: the class finds it from the first arrivals</translation>
    </message>
    <message>
        <source>Αποθήκευση μυστηρίου…</source>
        <translation>Save mystery…</translation>
    </message>
    <message>
        <source>Ένα αρχείο για την τάξη: το μέσο με τον συντελεστή της μπάρας, κρυμμένο</source>
        <translation>A file for the class: the medium with the bar&apos;s coefficient, hidden</translation>
    </message>
    <message>
        <source>Άνοιγμα μυστηρίου…</source>
        <translation>Open mystery…</translation>
    </message>
    <message>
        <source>γεώφωνα</source>
        <translation>geophones</translation>
    </message>
    <message>
        <source>θόρυβος</source>
        <translation>noise</translation>
    </message>
    <message>
        <source>σπόρος</source>
        <translation>seed</translation>
    </message>
    <message>
        <source>Μυστήριο μέσο (*.mystery)</source>
        <translation>Mystery medium (*.mystery)</translation>
    </message>
    <message>
        <source>Αποθήκευση μυστηρίου</source>
        <translation>Save mystery</translation>
    </message>
    <message>
        <source>Άνοιγμα μυστηρίου</source>
        <translation>Open mystery</translation>
    </message>
    <message>
        <source>Το μυστήριο δεν αποθηκεύτηκε στο «%1»: %2</source>
        <translation>The mystery was not saved to “%1”: %2</translation>
    </message>
    <message>
        <source>η εγγραφή απέτυχε</source>
        <translation>writing failed</translation>
    </message>
    <message>
        <source>Το «%1» δεν είναι αρχείο μυστηρίου.</source>
        <translation>“%1” is not a mystery file.</translation>
    </message>
</context>
<context>
    <name>diathlasi::TravelTimePlot</name>
    <message>
        <source>δρομοχρονική καμπύλη</source>
        <extracomment>Title of the small plot of first-arrival time against distance along the surface.</extracomment>
        <translation>travel-time curve</translation>
    </message>
    <message>
        <source>x</source>
        <extracomment>Axis of the travel-time plot: distance along the surface.</extracomment>
        <translation>x</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>Axis of the travel-time plot: time of the first arrival.</extracomment>
        <translation>T</translation>
    </message>
    <message>
        <source>Ο πίνακας δεν αποθηκεύτηκε στο «%1»: %2</source>
        <translation>The table was not saved to “%1”: %2</translation>
    </message>
    <message>
        <source>η εγγραφή απέτυχε</source>
        <translation>writing failed</translation>
    </message>
    <message>
        <source>Αποθήκευση πίνακα (CSV)…</source>
        <translation>Save table (CSV)…</translation>
    </message>
    <message>
        <source>Δρομοχρονική καμπύλη: ο χρόνος πρώτης άφιξης T σε κάθε απόσταση x πάνω στην επιφάνεια. Γραμμή: ακριβής τιμή· πράσινα σημεία: τα μέτωπα του υπολογισμού· μπλε: οι έξοδοι των ακτίνων.</source>
        <translation>Travel-time curve: the time T of the first arrival at each distance x along the surface. Line: the exact value; green points: the computed fronts; blue: the exits of the rays.</translation>
    </message>
    <message>
        <source>Πίνακας CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Αποθήκευση πίνακα</source>
        <translation>Save table</translation>
    </message>
</context>
<context>
    <name>diathlasi::WaveModel</name>
    <message>
        <source>γωνία = </source>
        <extracomment>Written in the plot&apos;s corner before the launch angle in degrees, e.g. &quot;γωνία = 45&quot;.</extracomment>
        <translation>angle = </translation>
    </message>
    <message>
        <source> T = </source>
        <extracomment>Written beside each wavefront before its step number; T is the symbol for time.</extracomment>
        <translation> T = </translation>
    </message>
    <message>
        <source>παράξενη τιμή = </source>
        <extracomment>A front point above the surface: &quot;&lt;this&gt;0.35i = 5t = 3&quot;.</extracomment>
        <translation>strange value = </translation>
    </message>
    <message>
        <source>i = </source>
        <extracomment>The ray number in the strange-value notice; i is the ray&apos;s index.</extracomment>
        <translation>i = </translation>
    </message>
    <message>
        <source>t = </source>
        <extracomment>The step number in the strange-value notice; t is the step&apos;s index.</extracomment>
        <translation>t = </translation>
    </message>
    <message>
        <source>εδώ η ταχύτητα θα ήταν μηδέν ή αρνητική: το μοντέλο δεν ισχύει</source>
        <extracomment>Written in the shaded region of the plot, at a negative gradient, below the depth where the speed would be 0.</extracomment>
        <translation>here the speed would be zero or less: the model does not hold</translation>
    </message>
    <message>
        <source>0° οριζόντια προς τα δεξιά· θετικές γωνίες προς τα πάνω, αρνητικές προς τα κάτω</source>
        <extracomment>The short line under the angle prompt: what an angle means.</extracomment>
        <translation>0° is horizontal to the right; positive angles point upward, negative downward</translation>
    </message>
    <message>
        <source>Δώσε γωνία</source>
        <extracomment>The prompt for a new launch angle, in degrees.</extracomment>
        <translation>Give an angle</translation>
    </message>
    <message>
        <source>Το «</source>
        <extracomment>Before the quoted reply that is not an angle.</extracomment>
        <translation>“</translation>
    </message>
    <message>
        <source>» δεν είναι γωνία. Δώσε τη γωνία σε μοίρες, με αριθμό, για παράδειγμα -30 ή 45,5.</source>
        <extracomment>After the quoted reply that is not an angle.</extracomment>
        <translation>” is not an angle. Give the angle in degrees, as a number, for example -30 or 45.5.</translation>
    </message>
    <message>
        <source>Το μάθημα έχει ήδη %1 νέες ακτίνες, όσες χωράει. Άλλαξε τον συντελεστή ταχύτητας για να ξεκινήσει από την αρχή.</source>
        <extracomment>A new ray asked for when the lesson already has as many as it takes; %1 is that number.</extracomment>
        <translation>The lesson already has %1 new rays, as many as it takes. Change the speed coefficient to start it afresh.</translation>
    </message>
</context>
</TS>
