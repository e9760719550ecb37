// The page's words: for each, the context and the Greek source text under
// which the program's catalogue (translations/*.ts) holds it. A text the
// window shows too is the window's own entry, so that the two cannot say it
// differently. This file is read by lupdate, which adds a new text to the
// catalogues, and by web/texts.py, which makes the page's texts in every
// language at build time; the page itself never runs it.
const PAGE_TEXTS = {
  title: QT_TRANSLATE_NOOP('diathlasi::App', 'Διάθλαση'),
  introTitle: QT_TRANSLATE_NOOP('diathlasi::IntroWindow', 'TA KYMATA ΓΙΑ ΑΥΞΑΝΟΜΕΝΟ ΒΑΘΟΣ'),
  introText: QT_TRANSLATE_NOOP('diathlasi::IntroWindow', 'Στο πρόγραμμα αυτό παρουσιάζονται τα μέτωπα κύματος και οι ακτίνες για μια πηγή που βρίσκεται σε ένα μέσο στο οποίο η ταχύτητα αυξάνει με το βάθος. Μπορούμε να φανταστούμε ότι το μέσο  αποτελείται από πολλά στρώματα πάχους dψ και ότι ένα στρώμα σε βάθος ψ+dψ, η ταχύτητα του κύματος είναι c+dc, όπου c η ταχύτητα σε βάθος ψ. Ένα ερώτημα: αν η ακτίνα ενός κύματος ξεκινά με κλίση μηδέν πώς θα συνεχιστεί;'),
  introPicture: QT_TRANSLATE_NOOP('diathlasi::Page', 'Στρώματα του μέσου, η πηγή κυμάτων και η αρχική διεύθυνση της ακτίνας'),
  source: QT_TRANSLATE_NOOP('diathlasi::IntroWindow', 'Πηγή κυμάτων'),
  direction: QT_TRANSLATE_NOOP('diathlasi::IntroWindow', 'Αρχική διεύθυνση'),
  continue: QT_TRANSLATE_NOOP('diathlasi::IntroWindow', 'Συνέχισε'),
  version: QT_TRANSLATE_NOOP('diathlasi::IntroWindow', 'Διάθλαση, έκδοση %1'),
  lessonTitle: QT_TRANSLATE_NOOP('diathlasi::Page', 'ΔΙΑΘΛΑΣΗ ΣΕ ΜΕΤΑΒΛΗΤΟ ΜΕΣΟ'),
  gradientLabel: QT_TRANSLATE_NOOP('diathlasi::MainWindow', 'συντελεστής για ταχύτητα =%1'),
  zoomLabel: QT_TRANSLATE_NOOP('diathlasi::MainWindow', 'κλίμακα Χ %1'),
  anglePrompt: QT_TRANSLATE_NOOP('diathlasi::WaveModel', 'Δώσε γωνία'),
  angleMeaning: QT_TRANSLATE_NOOP('diathlasi::WaveModel', '0° οριζόντια προς τα δεξιά· θετικές γωνίες προς τα πάνω, αρνητικές προς τα κάτω'),
  newAngle: QT_TRANSLATE_NOOP('diathlasi::MainWindow', 'Δώσε νέα τιμή για αρχική κλίση'),
  aimHint: QT_TRANSLATE_NOOP('diathlasi::Page', 'Ή σύρε πάνω στο σχέδιο προς τη διεύθυνση που θέλεις: η ακτίνα ξεκινά από την πηγή προς εκεί.'),
  overlays: QT_TRANSLATE_NOOP('diathlasi::Page', 'Τι άλλο δείχνει το σχέδιο'),
  axes: QT_TRANSLATE_NOOP('diathlasi::Page', 'κλίμακες απόστασης και βάθους'),
  exactFronts: QT_TRANSLATE_NOOP('diathlasi::Page', 'ακριβή μέτωπα κύματος'),
  layers: QT_TRANSLATE_NOOP('diathlasi::Page', 'λεπτά στρώματα και οι ακτίνες μέσα από αυτά'),
  thickness: QT_TRANSLATE_NOOP('diathlasi::Page', 'πάχος στρωμάτων %1'),
  thicknessHint: QT_TRANSLATE_NOOP('diathlasi::Page', 'Από λίγα στρώματα σε όλο το ύψος του σχεδίου (αριστερά) ως στρώματα πάχους ενός pixel (δεξιά).'),
  previous: QT_TRANSLATE_NOOP('diathlasi::Page', 'σύγκριση με τον προηγούμενο συντελεστή (αχνά)'),
  contrast: QT_TRANSLATE_NOOP('diathlasi::PlotWidget', 'Υψηλή αντίθεση'),
  factsPickHint: QT_TRANSLATE_NOOP('diathlasi::RayFactsTable', 'Διάλεξε μια γραμμή ή κάνε κλικ πάνω σε μια ακτίνα για να τονιστεί· με τα βελάκια περνάς στην επόμενη.'),
  replay: QT_TRANSLATE_NOOP('diathlasi::FrontReplay', 'Κίνηση μετώπων'),
  stopReplay: QT_TRANSLATE_NOOP('diathlasi::Page', 'Σταμάτησε την κίνηση'),
  save: QT_TRANSLATE_NOOP('diathlasi::Page', 'Αποθήκευση εικόνας (PNG)'),
  link: QT_TRANSLATE_NOOP('diathlasi::Page', 'Σύνδεσμος γι’ αυτή την εικόνα'),
  copyLink: QT_TRANSLATE_NOOP('diathlasi::Page', 'Αντιγραφή'),
  copied: QT_TRANSLATE_NOOP('diathlasi::Page', 'Ο σύνδεσμος αντιγράφηκε.'),
  copyFailed: QT_TRANSLATE_NOOP('diathlasi::Page', 'Η αντιγραφή δεν έγινε· επίλεξε τον σύνδεσμο και αντίγραψέ τον.'),
  legend: QT_TRANSLATE_NOOP('diathlasi::LegendView', 'Υπόμνημα'),
  rayFacts: QT_TRANSLATE_NOOP('diathlasi::RayFactsTable', 'Στοιχεία των ακτίνων'),
  travelTimes: QT_TRANSLATE_NOOP('diathlasi::OverlayPanel', 'Δρομοχρονική καμπύλη'),
  seismograms: QT_TRANSLATE_NOOP('diathlasi::Survey', 'σεισμογράμματα'),
  reveal: QT_TRANSLATE_NOOP('diathlasi::SurveyPanel', 'Αποκάλυψη'),
  survey: QT_TRANSLATE_NOOP('diathlasi::SurveyPanel', 'Σεισμική διασκόπηση'),
  autoPick: QT_TRANSLATE_NOOP('diathlasi::SurveyPanel', 'Αυτόματη ανάγνωση'),
  clearPicks: QT_TRANSLATE_NOOP('diathlasi::SurveyPanel', 'Καθάρισμα αναγνώσεων'),
  fitV0: QT_TRANSLATE_NOOP('diathlasi::SurveyPanel', 'και η ταχύτητα στην επιφάνεια v₀'),
  pickHint: QT_TRANSLATE_NOOP('diathlasi::Page', 'Κλικ ή άγγιγμα πάνω σε ίχνος: ανάγνωση της πρώτης άφιξης· σύρσιμο: μετακίνηση· δεξί κλικ ή παρατεταμένο άγγιγμα πάνω στην ανάγνωση: διαγραφή.'),
  //: The button that makes a link to the lesson's medium with its coefficient hidden in a code.
  mysteryLink: QT_TRANSLATE_NOOP('diathlasi::Page', 'Σύνδεσμος μυστηρίου'),
  mysteryHint: QT_TRANSLATE_NOOP('diathlasi::Page', 'Ένας σύνδεσμος για την τάξη: το μέσο με τον συντελεστή της μπάρας, κρυμμένο σε κωδικό, με τα ίδια γεώφωνα.'),
  plotName: QT_TRANSLATE_NOOP('diathlasi::Page', 'Σχέδιο: μέτωπα κύματος και ακτίνες από την πηγή· συντελεστής %1, κλίμακα Χ %2, ακτίνες με γωνίες %3'),
  legendName: QT_TRANSLATE_NOOP('diathlasi::Page', 'Υπόμνημα του σχεδίου: πηγή, σημεία και γραμμές των μετώπων, ακτίνες, αρχική διεύθυνση, επιφάνεια'),
  timesName: QT_TRANSLATE_NOOP('diathlasi::Page', 'Δρομοχρονική καμπύλη: ο χρόνος άφιξης του κύματος σε κάθε σημείο της επιφάνειας'),
  factsAngle: QT_TRANSLATE_NOOP('diathlasi::RayFactsTable', 'γωνία (°)'),
  factsExit: QT_TRANSLATE_NOOP('diathlasi::RayFactsTable', 'έξοδος\nx'),
  factsDistance: QT_TRANSLATE_NOOP('diathlasi::RayFactsTable', 'απόσταση'),
  factsDepth: QT_TRANSLATE_NOOP('diathlasi::RayFactsTable', 'μέγιστο\nβάθος'),
  factsTime: QT_TRANSLATE_NOOP('diathlasi::RayFactsTable', 'χρόνος'),
  //: The ray parameter; usually left as it is.
  factsP: QT_TRANSLATE_NOOP('diathlasi::RayFactsTable', 'p'),
  factsLayered: QT_TRANSLATE_NOOP('diathlasi::RayFactsTable', 'έξοδος από\nστρώματα'),
  outside: QT_TRANSLATE_NOOP('diathlasi::RayFactsTable', '%1 (εκτός εικόνας)'),
  noReturn: QT_TRANSLATE_NOOP('diathlasi::RayFactsTable', 'δεν επιστρέφει'),
  //: A figure a ray does not have.
  none: QT_TRANSLATE_NOOP('diathlasi::Page', '—'),
  above: QT_TRANSLATE_NOOP('diathlasi::MainWindow', 'x = %1  πάνω από την επιφάνεια'),
  inside: QT_TRANSLATE_NOOP('diathlasi::MainWindow', 'x = %1  βάθος = %2  ταχύτητα = %3'),
  noSpeed: QT_TRANSLATE_NOOP('diathlasi::MainWindow', 'x = %1  βάθος = %2  εδώ το μοντέλο δεν ισχύει (ταχύτητα ≤ 0)'),
  //: The language's own name, on the link that shows the page in it.
  languageName: QT_TRANSLATE_NOOP('diathlasi::Page', 'Ελληνικά'),
  badSetting: QT_TRANSLATE_NOOP('diathlasi::Page', 'Η τιμή «%1» του %2 στη διεύθυνση αγνοήθηκε: πρέπει να είναι ακέραιος από %3 έως %4.'),
  badNumber: QT_TRANSLATE_NOOP('diathlasi::Page', 'Η τιμή «%1» του %2 στη διεύθυνση αγνοήθηκε: πρέπει να είναι αριθμός από %3 έως %4.'),
  //: The geophones of a survey in the page's address: a count or their places separated by commas; %2 the most.
  badGeophones: QT_TRANSLATE_NOOP('diathlasi::Page', 'Τα γεώφωνα «%1» στη διεύθυνση αγνοήθηκαν: πρέπει να είναι ένας ακέραιος από 1 έως %2 ή έως %2 θέσεις x χωρισμένες με κόμμα.'),
  //: A mystery medium's code in the page's address that is no code.
  badMystery: QT_TRANSLATE_NOOP('diathlasi::Page', 'Ο κωδικός μυστηρίου «%1» στη διεύθυνση αγνοήθηκε.'),
  //: The name offered for the saved picture.
  fileName: QT_TRANSLATE_NOOP('diathlasi::Page', 'diathlasi.png'),
  ignored: QT_TRANSLATE_NOOP('diathlasi::Page', 'Από τη διεύθυνση αγνοήθηκαν: %1.'),
  //: A value from the address, in quotation marks.
  quote: QT_TRANSLATE_NOOP('diathlasi::Page', '«%1»'),
  tooManyRays: QT_TRANSLATE_NOOP('diathlasi::Page', 'Η διεύθυνση δίνει %1 γωνίες· το σχέδιο δείχνει τις πρώτες %2.'),
  //: What separates the thousands in a number.
  thousands: QT_TRANSLATE_NOOP('diathlasi::Page', '.'),
  startFailed: QT_TRANSLATE_NOOP('diathlasi::Page', 'Η σελίδα δεν μπόρεσε να ξεκινήσει.'),
  reload: QT_TRANSLATE_NOOP('diathlasi::Page', 'Ξαναφόρτωσέ τη'),
};
