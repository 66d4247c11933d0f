<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>Booklet</name>
    <message>
        <source>Boekje maken</source>
        <translation>Make a booklet</translation>
    </message>
    <message>
        <source>puzzelcodes en bestanden, één per regel</source>
        <translation>puzzle codes and files, one per line</translation>
    </message>
    <message>
        <source>Bestanden toevoegen…</source>
        <translation>Add files…</translation>
    </message>
    <message>
        <source>Bestanden toevoegen</source>
        <translation>Add files</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Puzzels:</source>
        <translation>Puzzles:</translation>
    </message>
    <message>
        <source>Nieuwe puzzels:</source>
        <translation>New puzzles:</translation>
    </message>
    <message>
        <source>Per pagina:</source>
        <translation>Per page:</translation>
    </message>
    <message>
        <source>Papier:</source>
        <translation>Paper:</translation>
    </message>
    <message>
        <source>Boekje opslaan</source>
        <translation>Save booklet</translation>
    </message>
    <message>
        <source>&amp;Boekje maken…</source>
        <translation>Make a &amp;booklet…</translation>
    </message>
    <message>
        <source>puzzels uit de bibliotheek (van de grootte en het niveau hieronder)</source>
        <translation>puzzles from the library (of the size and level below)</translation>
    </message>
    <message>
        <source>Boekje maken…</source>
        <translation>Making a booklet…</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>een puzzelbestand beoordelen: oplossingen, niveau en weg te laten gegevens
Drukt BESTAND: OORDEEL af. Met precies één oplossing volgen het niveau en de gegevens die één voor één
weg kunnen terwijl de oplossing uniek blijft, elk als CEL CIJFER met het niveau zonder dat gegeven
(blijft, lager of hoger).
Het oordeel is dat van de statusbalk van het venster bij het invoeren van een puzzel: waarom de
lijnen geen groepen vormen (een bestand waarvan de lijnen nog getekend worden, wordt beoordeeld op de
groepen die ze vormen), een gegeven dat op zichzelf de regels breekt, &quot;geen oplossing&quot;, &quot;meer dan één
oplossing&quot;, of &quot;precies één oplossing · niveau N (WOORD)&quot;. Ingevulde cijfers tellen niet mee.</source>
        <translation>judge a puzzle file: solutions, level and removable givens
Prints FILE: VERDICT. With exactly one solution it goes on with the level and the givens
that can go one at a time with the solution staying unique, each as CELL DIGIT and what
the level would be without it (stays, lower or higher).
The verdict is the one the window&apos;s status bar gives while a puzzle is entered: why the lines
do not form groups (a file whose lines are still drawn is judged on the groups they form), a
given that breaks the rules by itself, &quot;no solution&quot;, &quot;more than one solution&quot;, or
&quot;exactly one solution · level N (WORD)&quot;. Entered digits play no part.</translation>
    </message>
    <message>
        <source>alle gegevens weglaten die een puzzelbestand kan missen
Drukt BESTAND: OORDEEL af zoals check. Met precies één oplossing gaan gegevens in leesvolgorde weg zolang
de oplossing uniek blijft (met --keep-level: zolang ook het niveau blijft wat het was), tot er geen
meer weg kan; drukt de cellen van de weggelaten gegevens en het niveau af en schrijft de puzzel naar
UIT (zonder ingevulde cijfers).
Het oordeel is dat van de statusbalk van het venster bij het invoeren van een puzzel: waarom de
lijnen geen groepen vormen (een bestand waarvan de lijnen nog getekend worden, wordt beoordeeld op de
groepen die ze vormen), een gegeven dat op zichzelf de regels breekt, &quot;geen oplossing&quot;, &quot;meer dan één
oplossing&quot;, of &quot;precies één oplossing · niveau N (WOORD)&quot;. Ingevulde cijfers tellen niet mee.</source>
        <translation>take away every given a puzzle file can do without
Prints FILE: VERDICT as check does. With exactly one solution, givens are taken away in
reading order while the solution stays unique (with --keep-level, while the level also
stays what it was) until none more can go; prints the cells of the givens removed and
the level, and writes the puzzle to OUT (entered digits left out).
The verdict is the one the window&apos;s status bar gives while a puzzle is entered: why the lines
do not form groups (a file whose lines are still drawn is judged on the groups they form), a
given that breaks the rules by itself, &quot;no solution&quot;, &quot;more than one solution&quot;, or
&quot;exactly one solution · level N (WORD)&quot;. Entered digits play no part.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 precies één oplossing, 1 meer dan één, 2 geen (of een gegeven breekt de regels),
               3 het bestand is onbruikbaar (ook lijnen die geen groepen vormen), 64 verkeerd gebruik.</source>
        <translation>Exit status: 0 exactly one solution, 1 more than one, 2 none (or a given breaks the rules),
             3 the file cannot be used (also lines that form no groups), 64 wrong usage.</translation>
    </message>
    <message>
        <source>het puzzelbestand, geopend zoals de knop open dat doet, of - voor standaardinvoer</source>
        <translation>the puzzle file, opened as the open button does, or - for standard input</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 UIT geschreven, 1 meer dan één oplossing, 2 geen (of een gegeven breekt de regels),
               3 het bestand is onbruikbaar (ook zolang de lijnen nog getekend worden),
               4 UIT kan niet worden geschreven, 64 verkeerd gebruik.</source>
        <translation>Exit status: 0 OUT written, 1 more than one solution, 2 none (or a given breaks the rules),
             3 the file cannot be used (also while its lines are still drawn),
             4 OUT cannot be written, 64 wrong usage.</translation>
    </message>
    <message>
        <source>het niveau van de puzzel houden zoals het is</source>
        <translation>keep the level of the puzzle as it is</translation>
    </message>
    <message>
        <source>het puzzelbestand dat geschreven wordt (het verslag gaat naar standaarduitvoer)</source>
        <translation>the puzzle file to write (the report goes to standard output)</translation>
    </message>
    <message>
        <source>de puzzel van de dag
Maakt de puzzel van een dag (standaard vandaag) uit niets dan de datum, zodat elke machine voor dezelfde
datum hetzelfde bestand maakt. Grootte en niveau volgen de weekdag: maandag 6x6 niveau 1, dinsdag 7x7
niveau 1, woensdag 7x7 niveau 2, donderdag 8x8 niveau 2, vrijdag 8x8 niveau 3, zaterdag 9x9 niveau 3,
zondag 9x9 niveau 4. Het bestand is klaar om op te lossen; het wordt als één regel afgedrukt: BESTAND:
DATUM, KxR, niveau N WOORD.</source>
        <translation>the puzzle of the day
Makes the puzzle of a day (today by default) from nothing but its date, so every machine makes
the same file for the same date. Size and level follow the weekday: Monday 6x6 level 1, Tuesday
7x7 level 1, Wednesday 7x7 level 2, Thursday 8x8 level 2, Friday 8x8 level 3, Saturday 9x9 level
3, Sunday 9x9 level 4. The file is ready to solve; it is printed as one line: FILE: DATE, CxR,
level N WORD.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 geschreven, 1 geen puzzel te maken, 4 het bestand kan niet worden geschreven, 64 verkeerd gebruik.</source>
        <translation>Exit status: 0 written, 1 no puzzle could be made, 4 the file cannot be written, 64 wrong usage.</translation>
    </message>
    <message>
        <source>de dag, als JJJJ-MM-DD (standaard vandaag)</source>
        <translation>the day, as YYYY-MM-DD (default today)</translation>
    </message>
    <message>
        <source>het bestand dat geschreven wordt (standaard murvel_dag_JJJJ-MM-DD.murv hier)</source>
        <translation>the file to write (default murvel_dag_YYYY-MM-DD.murv here)</translation>
    </message>
    <message>
        <source>een puzzelbestand als tekst of als afbeelding schrijven
Opent BESTAND zoals de knop open dat doet en schrijft het als tekst (grootte en modus, groepslabels,
cijfers), als PNG van het bord zoals het venster het tekent, labels inbegrepen, of als PDF met alleen
het bord op een A4-pagina. Zonder --format volgt het formaat de extensie van UIT (.png, .pdf), anders tekst.</source>
        <translation>write a puzzle file as text or as a picture
Opens FILE as the open button does and writes it as text (size and mode, group labels, digits),
as a PNG of the board as the window draws it, labels included, or as a PDF with the board alone
on an A4 page. Without --format the format follows OUT&apos;s extension (.png, .pdf), else text.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 geschreven, 3 het bestand is onbruikbaar, 4 UIT kan niet worden geschreven, 64 verkeerd gebruik.</source>
        <translation>Exit status: 0 written, 3 the file cannot be used, 4 OUT cannot be written, 64 wrong usage.</translation>
    </message>
    <message>
        <source>text, png of pdf</source>
        <translation>text, png or pdf</translation>
    </message>
    <message>
        <source>van een PNG: 1, of 2 om elke pixel als 2 x 2 te tekenen (standaard 1)</source>
        <translation>of a PNG: 1, or 2 for every pixel drawn as 2 x 2 (default 1)</translation>
    </message>
    <message>
        <source>de opties van lege cellen in een afbeelding tonen</source>
        <translation>show the options of empty cells in a picture</translation>
    </message>
    <message>
        <source>waar naartoe; - (de standaard) is standaarduitvoer</source>
        <translation>where to write; - (the default) is standard output</translation>
    </message>
    <message>
        <source>het puzzelbestand; - leest een huidige record van standaardinvoer</source>
        <translation>the puzzle file; - reads a current record from standard input</translation>
    </message>
    <message>
        <source>nieuwe puzzels maken
Maakt puzzels van de gevraagde grootte: een willekeurige indeling in groepen, een willekeurige vulling,
dan gegevens één voor één weg zolang de oplossing uniek blijft en de moeilijkheid binnen het gevraagde
niveau blijft, en houdt een puzzel als zijn moeilijkheid het gevraagde niveau is (zie murvel rate --help
voor de niveaus); anders opnieuw, tot --time om is. Elk niveau wordt vanuit elk zaad gevonden op 8x8 en
groter, meestal binnen een seconde of twee. Zonder --level gaan gegevens weg zolang de oplossing uniek
blijft, welk niveau dat ook geeft.
Elke puzzel wordt in cijferinvoer geschreven als MAP/murx_&lt;K&gt;x&lt;R&gt;_L&lt;niveau&gt;_&lt;zaad&gt;.murv en als één regel
afgedrukt: BESTAND: level N WOORD, givens G, T ms. Hetzelfde zaad maakt overal dezelfde puzzel;
--count N maakt de zaden S tot S+N-1, op --jobs threads. Een niveau dat een grootte nauwelijks haalt
(niveau 4 of 5 op 4x4) eindigt met een melding als de tijd om is.</source>
        <translation>make new puzzles
Makes puzzles of the size asked: a random cut into groups, a random filling, then givens taken
away one by one while the solution stays unique and the grade stays within the level asked, and
keeps a puzzle when its grade is the level asked (see murvel rate --help for the levels); else it
tries again, until --time is up. Every level is found from every seed on 8x8 and larger, mostly
within a second or two. Without --level the givens go as long as the solution stays unique,
whatever level that gives.
Each puzzle is written in digit entry as DIR/murx_&lt;C&gt;x&lt;R&gt;_L&lt;level&gt;_&lt;seed&gt;.murv and printed as
one line: FILE: level N WORD, givens G, T ms. The same seed makes the same puzzle everywhere;
--count N makes the seeds S to S+N-1, on --jobs threads. A level a size hardly reaches (level 4 or 5
on 4x4) ends with a message when the time is up.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 elke puzzel gemaakt, 1 geen puzzel van dat niveau gevonden, 4 een bestand kan niet
               worden geschreven, 64 verkeerd gebruik.</source>
        <translation>Exit status: 0 every puzzle made, 1 a puzzle of that level was not found, 4 a file cannot be
             written, 64 wrong usage.</translation>
    </message>
    <message>
        <source>kolommen x rijen, elk 4..15, als 9x9 of 12x10</source>
        <translation>columns x rows, each 4..15, as 9x9 or 12x10</translation>
    </message>
    <message>
        <source>1 eenvoudig, 2 gemiddeld, 3 moeilijk, 4 zeer moeilijk, 5 proberen; standaard elk</source>
        <translation>1 easy, 2 medium, 3 hard, 4 very hard, 5 trial; default any</translation>
    </message>
    <message>
        <source>het eerste zaad, 0 tot 18446744073709551615; standaard een willekeurig</source>
        <translation>the first seed, 0 to 18446744073709551615; default a random one</translation>
    </message>
    <message>
        <source>hoeveel puzzels, minstens 1 (standaard 1)</source>
        <translation>how many puzzles, at least 1 (default 1)</translation>
    </message>
    <message>
        <source>threads voor --count boven 1 (standaard elke kern)</source>
        <translation>threads for --count above 1 (default every core)</translation>
    </message>
    <message>
        <source>seconden zoeken per puzzel voor het opgeven (standaard 20)</source>
        <translation>seconds to search for each puzzle before giving up (default 20)</translation>
    </message>
    <message>
        <source>de map voor de bestanden (standaard de huidige; gemaakt als hij ontbreekt)</source>
        <translation>the folder for the files (default the current one; made when missing)</translation>
    </message>
    <message>
        <source>een puzzelbestand met hints oplossen
Opent BESTAND zoals het programma dat doet, gaat oplossen (eerst de controle op samenhang) en vraagt
hints tot het bord vol is, geen hint meer gevonden wordt of een tegenspraak blijkt.
Elke hint wordt afgedrukt als: hint N SOORT CELLEN | MELDING, met een cel als rijletter en kolomnummer,
E5=3 een cijfer om in te vullen, +12 cijfers die de afleiding maken en -3 weggestreepte cijfers.
Soorten: single-option, only-cell, block-killer, internal-block en group-pattern, dan, als die niets
vinden, touching-set (cellen die elkaar zien en samen maar zoveel cijfers toelaten als ze zijn) en trial
(neem een cijfer aan, volg enkele opties en enige plekken tot een tegenspraak); een puzzel met precies
één oplossing wordt altijd tot het eind opgelost. --basic blijft bij de eerste vijf.
Met --explain wordt elke hint in plaats daarvan afgedrukt als: N. SOORT: waarom, in woorden, met de cellen
als hierboven.</source>
        <translation>solve a puzzle file with hints
Opens FILE as the program&apos;s open does, enters solving (consistency check first) and asks
for hints until the board is full, no hint is found or a contradiction shows.
Each hint prints as: hint N KIND CELLS | MESSAGE, where a cell is written as row letter and
column number, E5=3 a digit to enter, +12 digits that make the deduction and -3 digits removed.
Kinds: single-option, only-cell, block-killer, internal-block and group-pattern, then, when these
find nothing, touching-set (cells that see each other and together allow only as many digits as
they are) and trial (assume a digit, follow single options and only places to a contradiction);
a puzzle with exactly one solution is always solved to the end. --basic keeps to the first five.
With --explain each hint prints instead as: N. KIND: why, in words, naming cells as above.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 opgelost, 1 vast, 2 tegenspraak, 3 het bestand is onbruikbaar.
               4 UIT kan niet worden geschreven, 64 verkeerd gebruik.
Opgelost betekent dat het bord na de run vol is en klopt, wat het bestand ook beweerde.
Een hint die bij uitvoeren niets verandert, stopt de run met status 1.</source>
        <translation>Exit status: 0 solved, 1 stuck, 2 contradiction, 3 the file cannot be used.
             4 OUT cannot be written, 64 wrong usage.
Solved means the board is complete and consistent after the run, whatever the file claimed.
A hint that changes nothing when carried out stops the run with status 1.</translation>
    </message>
    <message>
        <source>de optieweergave uit laten, zodat alleen de twee eenvoudigste soorten geprobeerd worden</source>
        <translation>leave the option display off, so only the two simplest kinds are tried</translation>
    </message>
    <message>
        <source>alleen de vijf basissoorten gebruiken, zoals met Diepe hints uit in het venster</source>
        <translation>use the five basic kinds alone, as with Deep hints off in the window</translation>
    </message>
    <message>
        <source>het oplospad afdrukken: N. SOORT: UITLEG voor elke hint</source>
        <translation>print the solution path: N. KIND: EXPLANATION for each hint</translation>
    </message>
    <message>
        <source>de eindstand naar UIT schrijven als puzzelbestand</source>
        <translation>write the final state to OUT as a puzzle file</translation>
    </message>
    <message>
        <source>een puzzel als tekst, of een afbeelding ervan, omzetten in een puzzelbestand
Leest BESTAND in het tekstformaat (zie de README) en bewaart het als puzzelbestand in de modus die de
tekst noemt (cijfermodus als hij er geen noemt). Een onbruikbare tekst wordt in zijn geheel geweigerd,
met regel en kolom van de eerste fout.
Een PNG- of JPEG-afbeelding (een schermafdruk, een scan of een foto van een gedrukte puzzel; herkend aan
de inhoud, niet aan de naam) wordt gelezen op rooster, groepsranden en gegevens, en bewaard in
cijfermodus. Waar de afbeelding twijfel laat, wordt de lezing met precies één oplossing genomen.</source>
        <translation>turn a puzzle written as text, or a picture of one, into a puzzle file
Reads FILE in the text format (see the README) and saves it as a puzzle file in the mode the
text names (digits mode when it names none). A text that cannot be used is refused whole, with
the line and column of the first fault.
A PNG or JPEG picture (a screenshot, a scan or a photo of a printed puzzle; told by its content,
not its name) is read for its grid, group borders and givens, and saved in digits mode. Where the
picture leaves a doubt, the reading with exactly one solution is taken.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 bewaard, 3 de tekst of afbeelding is onbruikbaar, 4 UIT kan niet worden geschreven, 64 verkeerd gebruik.</source>
        <translation>Exit status: 0 saved, 3 the text or picture cannot be used, 4 OUT cannot be written, 64 wrong usage.</translation>
    </message>
    <message>
        <source>het puzzelbestand dat geschreven wordt, - voor standaarduitvoer; standaard BESTAND met de extensie .murv</source>
        <translation>the puzzle file to write, - for standard output; default FILE with the extension .murv</translation>
    </message>
    <message>
        <source>van een afbeelding: de grootte, groepen, cijfers en de cellen die onzeker bleven afdrukken</source>
        <translation>of a picture: print the size, groups, digits and the cells that stayed uncertain</translation>
    </message>
    <message>
        <source>de tekst of afbeelding; - leest standaardinvoer (dan is -o nodig)</source>
        <translation>the text or picture; - reads standard input (then -o is needed)</translation>
    </message>
    <message>
        <source>de ingebouwde tabel met zoekpatronen afdrukken
Drukt de ingebouwde tabel met zoekpatronen af: de revisie, dan één regel per patroon,
  size N pattern K shape (dx,dy) ... test (dx,dy) ...</source>
        <translation>print the built-in scan-pattern table
Prints the built-in scan-pattern table: the revision, then one line per pattern,
  size N pattern K shape (dx,dy) ... test (dx,dy) ...</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 afgedrukt, 3 de ingebouwde tabel is beschadigd, 64 verkeerd gebruik.</source>
        <translation>Exit status: 0 printed, 3 the built-in table is damaged, 64 wrong usage.</translation>
    </message>
    <message>
        <source>de moeilijkheid van puzzelbestanden bepalen
Lost de gegevens van elk BESTAND op met de eigen hints van het programma, opties getoond, zoals de lamp
dat zou doen, en drukt één regel per bestand af: BESTAND: level N WOORD, hints H, kinds K1 K2 K3 K4 K5 K6 K7.
  niveau 1 eenvoudig      hints single-option en only-cell (soorten 1, 2) volstaan
  niveau 2 gemiddeld      een hint block-killer of internal-block (soort 3 of 4) is nodig
  niveau 3 moeilijk       een hint group-pattern (soort 5) is nodig
  niveau 4 zeer moeilijk  een hint touching-set (soort 6) is nodig
  niveau 5 proberen       een trial (soort 7) is nodig; elke puzzel met één oplossing wordt opgelost
  niveau 0 ongeldig       geen of meer dan één oplossing (de exacte oplosser beslist)
Ingevulde cijfers en met de hand weggestreepte opties tellen niet mee: de puzzel wordt beoordeeld zoals
hij is uitgedeeld.</source>
        <translation>grade the difficulty of puzzle files
Solves the givens of each FILE with the program&apos;s own hints, options shown, as pressing the lamp
would, and prints one line per file: FILE: level N WORD, hints H, kinds K1 K2 K3 K4 K5 K6 K7.
  level 1 easy           single-option and only-cell hints (kinds 1, 2) suffice
  level 2 medium         a block-killer or internal-block hint (kind 3 or 4) is needed
  level 3 hard           a group-pattern hint (kind 5) is needed
  level 4 very hard      a touching-set hint (kind 6) is needed
  level 5 trial          a trial (kind 7) is needed; every puzzle with one solution is solved
  level 0 invalid        no solution or more than one (the exact solver decides)
Entered digits and options removed by hand play no part: the puzzle is graded as handed out.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 elk bestand beoordeeld, 3 een bestand is onbruikbaar (de andere worden toch beoordeeld),
               64 verkeerd gebruik.</source>
        <translation>Exit status: 0 every file graded, 3 a file cannot be used (the others are still graded),
             64 wrong usage.</translation>
    </message>
    <message>
        <source>puzzelbestanden, geopend zoals de knop open dat doet, of - voor standaardinvoer</source>
        <translation>puzzle files, opened as the open button does, or - for standard input</translation>
    </message>
    <message>
        <source>een puzzelbestand afdrukken
Drukt grootte, modus en het bord af: cijfers met hun status, groepsnummers en opties.</source>
        <translation>print a puzzle file
Prints size, mode and the board: digits with their status, group numbers and options.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 afgedrukt, 3 het bestand is onbruikbaar, 64 verkeerd gebruik.</source>
        <translation>Exit status: 0 printed, 3 the file cannot be used, 64 wrong usage.</translation>
    </message>
    <message>
        <source>een puzzelbestand exact oplossen
Opent BESTAND zoals het programma dat doet en zoekt zijn oplossingen alleen met de regels, tot de
grens: drukt de eerste oplossing af (en bij meer dan één een tweede en de cellen waar ze verschillen),
het aantal gevonden en de zoekknopen. Gegevens binden; ingevulde cijfers alleen met --entered.</source>
        <translation>solve a puzzle file exactly
Opens FILE as the program&apos;s open does and searches its solutions by the rules alone, up to the
limit: prints the first solution (and for more than one a second and the cells where they
differ), the number found and the search nodes. Givens bind; entered digits only with --entered.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 precies één oplossing, 1 meer dan één, 2 geen, 3 het bestand is onbruikbaar
               (ook zolang de lijnen nog getekend worden), 4 UIT kan niet worden geschreven, 64 verkeerd gebruik.
Met --limit 1 geeft de eerste gevonden oplossing 0 zonder te zoeken naar een tweede.</source>
        <translation>Exit status: 0 exactly one solution, 1 more than one, 2 none, 3 the file cannot be used
             (also while its lines are still drawn), 4 OUT cannot be written, 64 wrong usage.
With --limit 1 the first solution found gives 0 without a look for a second.</translation>
    </message>
    <message>
        <source>stoppen na N oplossingen (standaard 2)</source>
        <translation>stop after N solutions (default 2)</translation>
    </message>
    <message>
        <source>de ingevulde cijfers laten binden als gegevens</source>
        <translation>let the entered digits bind like givens</translation>
    </message>
    <message>
        <source>de eerste oplossing naar UIT schrijven als puzzelbestand (opgelost, gegevens behouden)</source>
        <translation>write the first solution to OUT as a puzzle file (solved, givens kept)</translation>
    </message>
    <message>
        <source>Past de regels en hints van murvelmate toe op puzzelbestanden.</source>
        <translation>Runs the rules and hints of murvelmate on puzzle files.</translation>
    </message>
    <message>
        <source>murvel OPDRACHT --help legt één opdracht uit.</source>
        <translation>murvel COMMAND --help explains one command.</translation>
    </message>
    <message>
        <source>de versie, verder niets</source>
        <translation>the version, then nothing else</translation>
    </message>
    <message>
        <source>persoonlijke records
Drukt de cijfers af van de puzzels die in murvelmate zijn opgelost: hoeveel, per grootte en niveau het
aantal opgelost met de beste en de mediane tijd, de reeks dagen met een oplossing tot vandaag (of
gisteren, zolang vandaag er nog geen heeft) en dezelfde reeks voor de puzzel van de dag. De records
staan in $XDG_DATA_HOME/murvelmate/records.sqlite; stats leest ze alleen en maakt er geen.</source>
        <translation>personal records
Prints the figures of the puzzles solved in murvelmate: how many, by size and level the number
solved with the best and the median time, the streak of days with a solve up to today (or
yesterday, while today has none yet) and the same streak for the puzzle of the day. The records
live in $XDG_DATA_HOME/murvelmate/records.sqlite; stats only reads them and makes none.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 afgedrukt, 3 de records zijn niet leesbaar, 64 verkeerd gebruik.</source>
        <translation>Exit status: 0 printed, 3 the records cannot be read, 64 wrong usage.</translation>
    </message>
    <message>
        <source>een andere recorddatabase</source>
        <translation>another records database</translation>
    </message>
    <message>
        <source>gebruik: </source>
        <translation>usage: </translation>
    </message>
    <message>
        <source>deze hulptekst tonen en stoppen</source>
        <translation>Print this help message and exit</translation>
    </message>
    <message>
        <source>Argumenten</source>
        <translation>Positionals</translation>
    </message>
    <message>
        <source>Opties</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Opdrachten</source>
        <translation>Subcommands</translation>
    </message>
    <message>
        <source>de persoonlijke records van murvelmate afdrukken</source>
        <translation>print the personal records kept by murvelmate</translation>
    </message>
    <message>
        <source>%1 --help legt meer uit.</source>
        <translation>%1 --help explains more.</translation>
    </message>
    <message>
        <source>murvel: onbekende opdracht &apos;%1&apos;</source>
        <translation>murvel: unknown command &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is verplicht</source>
        <translation>%1 is required</translation>
    </message>
    <message>
        <source>Dit argument werd niet verwacht: %1</source>
        <translation>The following argument was not expected: %1</translation>
    </message>
    <message>
        <source>Deze argumenten werden niet verwacht: %1</source>
        <translation>The following arguments were not expected: %1</translation>
    </message>
    <message>
        <source>Niet om te zetten: %1 = %2</source>
        <translation>Could not convert: %1 = %2</translation>
    </message>
    <message>
        <source>%1: %2 %3 verplicht, ontbreekt</source>
        <translation>%1: %2 required %3 missing</translation>
    </message>
    <message>
        <source>%1 is geen geheel getal van %2 tot %3</source>
        <translation>%1 is no whole number from %2 to %3</translation>
    </message>
    <message>
        <source>een lege naam is geen bestand</source>
        <translation>an empty name is no file</translation>
    </message>
    <message>
        <source>standaarduitvoer draagt het verslag: geef UIT een bestandsnaam</source>
        <translation>standard output carries the report: give OUT a file name</translation>
    </message>
    <message>
        <source>opgelost: %1</source>
        <translation>solved: %1</translation>
    </message>
    <message>
        <source>grootte</source>
        <translation>size</translation>
    </message>
    <message>
        <source>niveau</source>
        <translation>level</translation>
    </message>
    <message>
        <source>opgelost</source>
        <translation>solved</translation>
    </message>
    <message>
        <source>beste</source>
        <translation>best</translation>
    </message>
    <message>
        <source>mediaan</source>
        <translation>median</translation>
    </message>
    <message>
        <source>reeks: %1 dagen</source>
        <translation>streak: %1 days</translation>
    </message>
    <message>
        <source>reeks puzzel van de dag: %1 dagen</source>
        <translation>daily streak: %1 days</translation>
    </message>
    <message>
        <source>UIT</source>
        <translation>OUT</translation>
    </message>
    <message>
        <source>UIT.murv</source>
        <translation>OUT.murv</translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>DIR</translation>
    </message>
    <message>
        <source>KxR</source>
        <translation>CxR</translation>
    </message>
    <message>
        <source>JJJJ-MM-DD</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>FORMAAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>OPDRACHT</source>
        <translation>COMMAND</translation>
    </message>
    <message>
        <source>Gebruik</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>OPTIES</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>murvel stats --help legt meer uit.</source>
        <translation>murvel stats --help explains more.</translation>
    </message>
    <message>
        <source>een opdracht is verplicht</source>
        <translation>A subcommand is required</translation>
    </message>
    <message>
        <source>%1: een lege naam is geen bestand</source>
        <translation>%1: an empty name is no file</translation>
    </message>
    <message>
        <source>%1: standaarduitvoer draagt het verslag: geef UIT een bestandsnaam</source>
        <translation>%1: standard output carries the report: give OUT a file name</translation>
    </message>
    <message>
        <source>de puzzelcode van een puzzel afdrukken
Drukt de code van elk BESTAND op een eigen regel af: MV1- en groepen van vijf letters en cijfers die
de grootte, de groepen en de gegeven cijfers bevatten, en verder niets (ingevulde cijfers vallen weg).
Dezelfde puzzel geeft altijd dezelfde code. Elke opdracht die een BESTAND leest, neemt ook een code in
de plaats ervan, en het venster opent er een via Bestand &gt; Code invoeren..., Plakken of Openen.
Het alfabet van de code laat I, L, O en U weg; hoofdletters, streepjes en spaties tellen niet, en de
laatste vier tekens vinden een tikfout en zeggen waar die zit (&quot;code klopt niet: teken 17&quot;).</source>
        <translation>print the puzzle code of a puzzle
Prints the code of each FILE on a line of its own: MV1- and groups of five letters and digits
that hold the size, the groups and the given digits, and nothing else (entered digits are left
out). The same puzzle always gives the same code. Every command that reads a FILE also takes a
code in its place, and the window opens one from Bestand &gt; Code invoeren..., Plakken or Openen.
The code&apos;s alphabet leaves out I, L, O and U; case, dashes and spaces do not matter, and its last
four characters find a typo and say where it is (&quot;code klopt niet: teken 17&quot;).</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 afgedrukt, 3 een bestand is onbruikbaar of heeft nog geen groepen, 64 verkeerd gebruik.</source>
        <translation>Exit status: 0 printed, 3 a file cannot be used or has no groups yet, 64 wrong usage.</translation>
    </message>
    <message>
        <source>het bestand dat geschreven wordt, - voor standaarduitvoer (standaard murvel_dag_JJJJ-MM-DD.murv hier)</source>
        <translation>the file to write, - for standard output (default murvel_dag_YYYY-MM-DD.murv here)</translation>
    </message>
    <message>
        <source>de puzzel: een record, een tekst, een afbeelding of een code, welke naam ook; - voor standaardinvoer</source>
        <translation>the puzzle: a record, a text, a picture or a code, whatever its name; - for standard input</translation>
    </message>
    <message>
        <source>persoonlijke records
Drukt de cijfers af van de puzzels die in murvelmate zijn opgelost: hoeveel, per grootte en niveau het
aantal opgelost met de beste en de mediane tijd, de reeks dagen met een oplossing tot vandaag (of
gisteren, zolang vandaag er nog geen heeft) en dezelfde reeks voor de puzzel van de dag. De records
staan in $XDG_DATA_HOME/murvelmate/records.sqlite; stats leest ze alleen: het maakt, verplaatst of
wijzigt nooit een database, en een die beschadigd is, van een ander programma, van een nieuwere versie of
vergrendeld, wordt met de reden genoemd.</source>
        <translation>personal records
Prints the figures of the puzzles solved in murvelmate: how many, by size and level the number
solved with the best and the median time, the streak of days with a solve up to today (or
yesterday, while today has none yet) and the same streak for the puzzle of the day. The records
live in $XDG_DATA_HOME/murvelmate/records.sqlite; stats only reads them: it never makes, moves or
changes a database, and one that is damaged, another program&apos;s, of a newer version or locked is
named with the reason.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 afgedrukt, 3 de records zijn niet leesbaar (beschadigd, van een ander programma, nieuwer, vergrendeld), 64 verkeerd gebruik.</source>
        <translation>Exit status: 0 printed, 3 the records cannot be read (damaged, another program&apos;s, newer, locked), 64 wrong usage.</translation>
    </message>
    <message>
        <source>het oplospad afdrukken: N. SOORT: UITLEG voor elke hint (de stappen van Puzzel → Oplossingspad)</source>
        <translation>print the solution path: N. KIND: EXPLANATION for each hint (the steps of Puzzle → Solution path)</translation>
    </message>
    <message>
        <source>een puzzelboekje als PDF maken
Zet puzzels 1, 2, 4 of 6 per pagina, elk met nummer, niveau en puzzelcode eronder, na een titelpagina
met de titel en de datum, en achterin hun oplossingen, kleiner, twaalf per pagina. De puzzels komen uit
de genoemde BESTANDen en codes (gelezen zoals elke opdracht ze leest), dan de meegeleverde voorbeelden
met --library (die van --size en --level als die gegeven zijn), dan --count nieuwe, gemaakt uit de zaden
S tot S+N-1 (--size, standaard 9x9; --level, standaard 2). Dezelfde opties geven dezelfde PDF, byte voor
byte; getekend door murvel-extra met de tekening van de printpagina.</source>
        <translation>make a booklet of puzzles as PDF
Lays out puzzles 1, 2, 4 or 6 to a page, each with its number, level and puzzle code under it,
after a title page with the title and the date, and their solutions at the back, smaller, twelve
to a page. The puzzles come from the FILEs and codes named (read as every command reads them),
then the shipped example puzzles with --library (those of --size and --level when given), then
--count new ones made from the seeds S to S+N-1 (--size, default 9x9; --level, default 2). The
same options give the same PDF, byte for byte; drawn by murvel-extra with the print page&apos;s
drawing.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 geschreven, 1 geen puzzel van het niveau gevonden, 3 een BESTAND is onbruikbaar of heeft
               niet één oplossing, 4 UIT kan niet worden geschreven, 64 verkeerd gebruik.</source>
        <translation>Exit status: 0 written, 1 a puzzle of the level was not found, 3 a FILE cannot be used or has not
             one solution, 4 OUT cannot be written, 64 wrong usage.</translation>
    </message>
    <message>
        <source>puzzels: records, teksten, afbeeldingen of codes, welke naam ook</source>
        <translation>puzzles: records, texts, pictures or codes, whatever their names</translation>
    </message>
    <message>
        <source>de PDF die geschreven wordt, - voor standaarduitvoer</source>
        <translation>the PDF to write, - for standard output</translation>
    </message>
    <message>
        <source>de titel op de eerste pagina (standaard murvelmate)</source>
        <translation>the title on the first page (default murvelmate)</translation>
    </message>
    <message>
        <source>de datum op de eerste pagina (standaard vandaag)</source>
        <translation>the date on the first page (default today)</translation>
    </message>
    <message>
        <source>puzzels per pagina: 1, 2, 4 of 6 (standaard 4)</source>
        <translation>puzzles on a page: 1, 2, 4 or 6 (default 4)</translation>
    </message>
    <message>
        <source>a4 of letter (standaard a4)</source>
        <translation>a4 or letter (default a4)</translation>
    </message>
    <message>
        <source>de meegeleverde voorbeeldpuzzels</source>
        <translation>the shipped example puzzles</translation>
    </message>
    <message>
        <source>van gemaakte puzzels en gekozen voorbeelden: kolommen x rijen, als 9x9</source>
        <translation>of made puzzles and the examples taken: columns x rows, as 9x9</translation>
    </message>
    <message>
        <source>van gemaakte puzzels en gekozen voorbeelden: 1..5</source>
        <translation>of made puzzles and the examples taken: 1..5</translation>
    </message>
    <message>
        <source>hoeveel puzzels er gemaakt worden (standaard geen)</source>
        <translation>how many puzzles to make (default none)</translation>
    </message>
    <message>
        <source>het eerste zaad van de gemaakte puzzels (standaard 1)</source>
        <translation>the first seed of the made puzzles (default 1)</translation>
    </message>
    <message>
        <source>threads die puzzels maken (standaard elke kern)</source>
        <translation>threads that make puzzles (default every core)</translation>
    </message>
    <message>
        <source>puzzels: records, teksten, afbeeldingen of codes, welke naam ook; - voor standaardinvoer</source>
        <translation>puzzles: records, texts, pictures or codes, whatever their names; - for standard input</translation>
    </message>
    <message>
        <source>een puzzelbestand als tekst of als afbeelding schrijven
Leest BESTAND (een record, een tekst, een afbeelding of een code) en schrijft het als tekst (grootte en modus,
groepslabels, cijfers), als PNG van het bord zoals het venster het tekent, labels inbegrepen, of als PDF met alleen
het bord op een A4-pagina. Zonder --format volgt het formaat de extensie van UIT (.png, .pdf), anders tekst.</source>
        <translation>write a puzzle file as text or as a picture
Reads FILE (a record, a text, a picture or a code) and writes it as text (size and mode, group
labels, digits), as a PNG of the board as the window draws it, labels included, or as a PDF with the board alone
on an A4 page. Without --format the format follows OUT&apos;s extension (.png, .pdf), else text.</translation>
    </message>
    <message>
        <source>%1: de groepen van deze puzzel zijn nog niet gevormd</source>
        <translation>%1: the groups of this puzzle are not formed yet</translation>
    </message>
    <message>
        <source>--size %1: geef kolommen en rijen als KxR, elk 4..15 (9x9, 12x10)</source>
        <translation>--size %1: give columns and rows as CxR, each 4..15 (9x9, 12x10)</translation>
    </message>
    <message>
        <source>--per-page %1: 1, 2, 4 of 6</source>
        <translation>--per-page %1: 1, 2, 4 or 6</translation>
    </message>
    <message>
        <source>--date %1: geef een datum als JJJJ-MM-DD</source>
        <translation>--date %1: give a date as YYYY-MM-DD</translation>
    </message>
    <message>
        <source>--date &apos;%1&apos;: geef een datum als JJJJ-MM-DD</source>
        <translation>--date &apos;%1&apos;: give a date as YYYY-MM-DD</translation>
    </message>
    <message>
        <source>--library: de voorbeeldpuzzels zijn niet geïnstalleerd</source>
        <translation>--library: the example puzzles are not installed</translation>
    </message>
    <message>
        <source>--count %1: hoogstens 10000 puzzels, zaden binnen 64 bits</source>
        <translation>--count %1: at most 10000 puzzles, seeds within 64 bits</translation>
    </message>
    <message>
        <source>geen puzzels: noem BESTANDen of codes, --library, of --count N met --size en --level</source>
        <translation>no puzzles: name FILEs or codes, --library, or --count N with --size and --level</translation>
    </message>
    <message>
        <source>--date %1: die dag staat niet in de kalender</source>
        <translation>--date %1: no such day in the calendar</translation>
    </message>
    <message>
        <source>voor %1 kon geen puzzel worden gemaakt</source>
        <translation>no puzzle could be made for %1</translation>
    </message>
    <message>
        <source>%1: de map kan niet worden gemaakt</source>
        <translation>%1: the folder cannot be made</translation>
    </message>
    <message>
        <source>de ingebouwde patroontabel is beschadigd</source>
        <translation>the built-in pattern table is damaged</translation>
    </message>
    <message>
        <source>%1: murvel-extra is niet geïnstalleerd</source>
        <translation>%1: murvel-extra is not installed</translation>
    </message>
    <message>
        <source>%1: murvel-extra kon niet worden gestart</source>
        <translation>%1: murvel-extra could not be started</translation>
    </message>
    <message>
        <source>onbekend formaat &apos;%1&apos; (text, png of pdf)</source>
        <translation>unknown format &apos;%1&apos; (text, png or pdf)</translation>
    </message>
    <message>
        <source>de schaal moet 1 of 2 zijn</source>
        <translation>scale must be 1 or 2</translation>
    </message>
    <message>
        <source>%1: zou de puzzel vervangen waaruit het gemaakt wordt; geef een andere -o UIT</source>
        <translation>%1: would replace the puzzle it is made from; give another -o OUT</translation>
    </message>
    <message>
        <source>standaardinvoer lezen vraagt -o UIT.murv (of -o - voor standaarduitvoer)</source>
        <translation>reading standard input needs -o OUT.murv (or -o - for standard output)</translation>
    </message>
    <message>
        <source>%1: zou door zijn eigen import worden vervangen; geef -o UIT.murv</source>
        <translation>%1: would be replaced by its own import; give -o OUT.murv</translation>
    </message>
    <message>
        <source>%1: geef UIT.murv voor een puzzelbestand of UIT.txt voor een tekst</source>
        <translation>%1: give OUT.murv for a puzzle file or OUT.txt for a text</translation>
    </message>
    <message>
        <source>geen puzzel van %1 op niveau %2 (%3) uit zaad %4 na %5 pogingen in %6 s: deze grootte haalt dat niveau nauwelijks</source>
        <translation>no %1 puzzle of level %2 (%3) from seed %4 after %5 tries in %6 s: this size hardly reaches that level</translation>
    </message>
    <message>
        <source>geen puzzel van %1 op niveau %2 uit zaad %3</source>
        <translation>no %1 puzzle of level %2 from seed %3</translation>
    </message>
    <message>
        <source>--seed %1 --count %2: het laatste zaad zou voorbij %3 gaan</source>
        <translation>--seed %1 --count %2: the last seed would pass %3</translation>
    </message>
    <message>
        <source>de puzzels kwamen niet door</source>
        <translation>the puzzles did not come through</translation>
    </message>
    <message>
        <source>het boekje kon niet worden gemaakt</source>
        <translation>the booklet could not be made</translation>
    </message>
    <message>
        <source>%1: onbekende opdracht; murvel start dit programma</source>
        <translation>%1: unknown command; murvel starts this program</translation>
    </message>
    <message>
        <source>het bord kwam niet door</source>
        <translation>the board did not come through</translation>
    </message>
    <message>
        <source>de afbeelding kon niet worden gemaakt</source>
        <translation>the picture could not be made</translation>
    </message>
    <message>
        <source>puzzel %1: %2</source>
        <translation>puzzle %1: %2</translation>
    </message>
</context>
<context>
    <name>Codes</name>
    <message>
        <source>Code invoeren</source>
        <translation>Enter code</translation>
    </message>
    <message>
        <source>Typ of plak een puzzelcode, zoals MV1-ABCDE-…; hoofdletters, streepjes en spaties doen er niet toe.</source>
        <translation>Type or paste a puzzle code, such as MV1-ABCDE-…; capitals, dashes and spaces do not matter.</translation>
    </message>
    <message>
        <source>Openen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Kopiëren als &amp;code</source>
        <translation>Copy as &amp;code</translation>
    </message>
    <message>
        <source>&amp;Code invoeren…</source>
        <translation>Enter &amp;code…</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>naar website</source>
        <translation>to website</translation>
    </message>
    <message>
        <source>rooster</source>
        <translation>grid</translation>
    </message>
    <message>
        <source>cijfers</source>
        <translation>digits</translation>
    </message>
    <message>
        <source>zoek..</source>
        <translation>solve..</translation>
    </message>
    <message>
        <source>printen</source>
        <translation>print</translation>
    </message>
    <message>
        <source>bekijk groepspatronen</source>
        <translation>view group patterns</translation>
    </message>
    <message>
        <source>opties</source>
        <translation>options</translation>
    </message>
    <message>
        <source>fouten</source>
        <translation>errors</translation>
    </message>
    <message>
        <source>aanwijzing</source>
        <translation>hint</translation>
    </message>
    <message>
        <source>speelbord</source>
        <translation>game board</translation>
    </message>
    <message>
        <source>openen</source>
        <translation>open</translation>
    </message>
    <message>
        <source>een puzzel openen</source>
        <translation>open a puzzle</translation>
    </message>
    <message>
        <source>opslaan</source>
        <translation>save</translation>
    </message>
    <message>
        <source>de puzzel opslaan</source>
        <translation>save the puzzle</translation>
    </message>
    <message>
        <source>help</source>
        <translation>help</translation>
    </message>
    <message>
        <source>de handleiding openen</source>
        <translation>open the manual</translation>
    </message>
    <message>
        <source>groepen tekenen; Shift met een pijltje zet of wist een lijn</source>
        <translation>draw groups; Shift with an arrow draws or erases a line</translation>
    </message>
    <message>
        <source>gegeven cijfers invullen</source>
        <translation>enter the given digits</translation>
    </message>
    <message>
        <source>zoeken</source>
        <translation>solve</translation>
    </message>
    <message>
        <source>de puzzel oplossen</source>
        <translation>solve the puzzle</translation>
    </message>
    <message>
        <source>de puzzel afdrukken</source>
        <translation>print the puzzle</translation>
    </message>
    <message>
        <source>groepspatronen</source>
        <translation>group patterns</translation>
    </message>
    <message>
        <source>de groepspatronen bekijken</source>
        <translation>view the group patterns</translation>
    </message>
    <message>
        <source>pijltjes kiezen een vak, cijfers 1 tot 5 vullen het in</source>
        <translation>arrows choose a cell, digits 1 to 5 fill it in</translation>
    </message>
    <message>
        <source>de opties in de vakken tonen</source>
        <translation>show the options in the cells</translation>
    </message>
    <message>
        <source>fouten meteen tonen</source>
        <translation>show errors at once</translation>
    </message>
    <message>
        <source>wissen</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>het bord leegmaken</source>
        <translation>empty the board</translation>
    </message>
    <message>
        <source>opties herstellen</source>
        <translation>reset options</translation>
    </message>
    <message>
        <source>de opties in de vakken opnieuw zetten</source>
        <translation>set the options in the cells afresh</translation>
    </message>
    <message>
        <source>een aanwijzing vragen</source>
        <translation>ask for a hint</translation>
    </message>
    <message>
        <source>STORE</source>
        <translation>STORE</translation>
    </message>
    <message>
        <source>de stand bewaren om later naar terug te gaan</source>
        <translation>keep the position to come back to later</translation>
    </message>
    <message>
        <source>RELOAD</source>
        <translation>RELOAD</translation>
    </message>
    <message>
        <source>terug naar de laatst bewaarde stand</source>
        <translation>back to the position kept last</translation>
    </message>
    <message>
        <source>website</source>
        <translation>website</translation>
    </message>
    <message>
        <source>naar de website</source>
        <translation>to the website</translation>
    </message>
    <message>
        <source>versie</source>
        <translation>version</translation>
    </message>
    <message>
        <source>breder</source>
        <translation>wider</translation>
    </message>
    <message>
        <source>een kolom erbij</source>
        <translation>add a column</translation>
    </message>
    <message>
        <source>smaller</source>
        <translation>narrower</translation>
    </message>
    <message>
        <source>een kolom eraf</source>
        <translation>remove a column</translation>
    </message>
    <message>
        <source>hoger</source>
        <translation>taller</translation>
    </message>
    <message>
        <source>een rij erbij</source>
        <translation>add a row</translation>
    </message>
    <message>
        <source>lager</source>
        <translation>shorter</translation>
    </message>
    <message>
        <source>een rij eraf</source>
        <translation>remove a row</translation>
    </message>
    <message>
        <source>breedte</source>
        <translation>width</translation>
    </message>
    <message>
        <source>aantal kolommen</source>
        <translation>number of columns</translation>
    </message>
    <message>
        <source>hoogte</source>
        <translation>height</translation>
    </message>
    <message>
        <source>aantal rijen</source>
        <translation>number of rows</translation>
    </message>
    <message>
        <source>meldingen</source>
        <translation>messages</translation>
    </message>
    <message>
        <source>gegeven</source>
        <translation>given</translation>
    </message>
    <message>
        <source>groep %1</source>
        <translation>group %1</translation>
    </message>
    <message>
        <source>leeg</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>opties %1</source>
        <translation>options %1</translation>
    </message>
    <message>
        <source>fout</source>
        <translation>error</translation>
    </message>
    <message>
        <source>Er is geen webbrowser gevonden om %1 te openen.</source>
        <translation>No web browser was found to open %1.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>open</translation>
    </message>
    <message>
        <source>save</source>
        <translation>save</translation>
    </message>
    <message>
        <source>save game on disc</source>
        <translation>save game on disc</translation>
    </message>
    <message>
        <source>open help file</source>
        <translation>open help file</translation>
    </message>
    <message>
        <source>draw new grid</source>
        <translation>draw new grid</translation>
    </message>
    <message>
        <source>add new digits</source>
        <translation>add new digits</translation>
    </message>
    <message>
        <source>play game</source>
        <translation>play game</translation>
    </message>
    <message>
        <source>hor</source>
        <translation>hor</translation>
    </message>
    <message>
        <source>vert</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>show field options</source>
        <translation>show field options</translation>
    </message>
    <message>
        <source>show warnings</source>
        <translation>show warnings</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>reset opts.</source>
        <translation>reset opts.</translation>
    </message>
    <message>
        <source>reset options in fields</source>
        <translation>reset options in fields</translation>
    </message>
    <message>
        <source>backtracking</source>
        <translation>backtracking</translation>
    </message>
    <message>
        <source>Afdrukken is niet mogelijk: murvel-print ontbreekt of kan niet worden geladen.</source>
        <translation>Printing is not possible: murvel-print is missing or cannot be loaded.</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>begonnen</source>
        <translation>begun</translation>
    </message>
    <message>
        <source>opgelost, beste tijd %1</source>
        <translation>solved, best time %1</translation>
    </message>
    <message>
        <source>nieuw</source>
        <translation>new</translation>
    </message>
    <message>
        <source>%1, %2 bij %3, niveau %4, %5</source>
        <translation>%1, %2 by %3, level %4, %5</translation>
    </message>
    <message>
        <source>Puzzel</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>Grootte</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Laatst gespeeld</source>
        <translation>Last played</translation>
    </message>
    <message>
        <source>Puzzels</source>
        <translation>Puzzles</translation>
    </message>
    <message>
        <source>Zoek op naam</source>
        <translation>Search by name</translation>
    </message>
    <message>
        <source>Alle groottes</source>
        <translation>All sizes</translation>
    </message>
    <message>
        <source>Alle niveaus</source>
        <translation>All levels</translation>
    </message>
    <message>
        <source>Elke status</source>
        <translation>Any status</translation>
    </message>
    <message>
        <source>opgelost</source>
        <translation>solved</translation>
    </message>
    <message>
        <source>Openen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>afbeelding van %1</source>
        <translation>picture of %1</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>murvelmate: een hulpje voor de murvelpuzzel.
Met precies één BESTAND wordt die puzzel bij het starten geopend.
Handleiding: %1</source>
        <translation>murvelmate: an assistant for the murvel puzzle.
With exactly one FILE, that puzzle is opened at start.
Manual: %1</translation>
    </message>
    <message>
        <source>BESTAND</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>het puzzelbestand dat geopend wordt</source>
        <translation>the puzzle file to open</translation>
    </message>
    <message>
        <source>[BESTAND]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>murvelmate: onbekende optie %1</source>
        <translation>murvelmate: unknown option %1</translation>
    </message>
    <message>
        <source>murvelmate: één puzzelbestand tegelijk (ook %1 gegeven)</source>
        <translation>murvelmate: one puzzle file at a time (%1 given too)</translation>
    </message>
    <message>
        <source>gebruik: murvelmate [--help] [--version] [BESTAND]</source>
        <translation>usage: murvelmate [--help] [--version] [FILE]</translation>
    </message>
</context>
<context>
    <name>Maker</name>
    <message>
        <source>Nieuwe puzzel</source>
        <translation>New puzzle</translation>
    </message>
    <message>
        <source>leeg = willekeurig</source>
        <translation>empty = random</translation>
    </message>
    <message>
        <source>Maken</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kolommen:</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>Rijen:</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>Niveau:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Zaad:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>&amp;Nieuwe puzzel…</source>
        <translation>&amp;New puzzle…</translation>
    </message>
    <message>
        <source>&amp;Moeilijkheid</source>
        <translation>&amp;Difficulty</translation>
    </message>
    <message>
        <source>Puzzel maken…</source>
        <translation>Making a puzzle…</translation>
    </message>
    <message>
        <source>Puzzel van de &amp;dag</source>
        <translation>Puzzle of the &amp;day</translation>
    </message>
    <message>
        <source>Puzzel van de dag %1</source>
        <translation>Puzzle of the day %1</translation>
    </message>
    <message>
        <source>Puzzel maken… poging %1, %2 s</source>
        <translation>Making a puzzle… try %1, %2 s</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>teken lijnen</source>
        <translation>draw lines</translation>
    </message>
    <message>
        <source>cijfers toevoegen</source>
        <translation>add digits</translation>
    </message>
    <message>
        <source>zoek oplossing..</source>
        <translation>find the solution..</translation>
    </message>
    <message>
        <source>fout: teveel groepen</source>
        <translation>error: too many groups</translation>
    </message>
    <message>
        <source>fout: groep &gt; 5</source>
        <translation>error: group &gt; 5</translation>
    </message>
    <message>
        <source>geen opties in veld %1</source>
        <translation>no options in cell %1</translation>
    </message>
    <message>
        <source>geen opties in veld </source>
        <translation>no options in cell </translation>
    </message>
    <message>
        <source>optie %1 mist in groep %2</source>
        <translation>option %1 missing in group %2</translation>
    </message>
    <message>
        <source>optie %1 mist in groep </source>
        <translation>option %1 missing in group </translation>
    </message>
    <message>
        <source>backup limit reached</source>
        <translation>backup limit reached</translation>
    </message>
    <message>
        <source>stored level %1</source>
        <translation>stored level %1</translation>
    </message>
    <message>
        <source>out of backup</source>
        <translation>out of backup</translation>
    </message>
    <message>
        <source>cel met 1 optie: %1  klik HINT of &lt;enter&gt; om cijfer in te vullen</source>
        <translation>cell with 1 option: %1  click HINT or &lt;enter&gt; to fill in the digit</translation>
    </message>
    <message>
        <source>enige cel voor optie %1 klik HINT of &lt;enter&gt; om cijfer in te vullen</source>
        <translation>only cell for option %1 click HINT or &lt;enter&gt; to fill in the digit</translation>
    </message>
    <message>
        <source>selecteer OPTIES voor meer hulp</source>
        <translation>select OPTIONS for more help</translation>
    </message>
    <message>
        <source>blok optie killer:...klik HINT of &lt;enter&gt; om rode opties te verwijderen</source>
        <translation>block option killer:...click HINT or &lt;enter&gt; to remove the red options</translation>
    </message>
    <message>
        <source>interne blok opties:...klik HINT of &lt;enter&gt; om rode opties te verwijderen</source>
        <translation>internal block options:...click HINT or &lt;enter&gt; to remove the red options</translation>
    </message>
    <message>
        <source>groepOpties:...klik HINT of &lt;enter&gt; om rode opties te verwijderen</source>
        <translation>groupOptions:...click HINT or &lt;enter&gt; to remove the red options</translation>
    </message>
    <message>
        <source>geen hints gevonden</source>
        <translation>no hints found</translation>
    </message>
    <message>
        <source>Puzzel is opgelost. gefeliciteerd !</source>
        <translation>Puzzle solved. congratulations !</translation>
    </message>
    <message>
        <source>Puzzel is opgelost.  (%1 hints)</source>
        <translation>Puzzle solved.  (%1 hints)</translation>
    </message>
    <message>
        <source>precies één oplossing</source>
        <translation>exactly one solution</translation>
    </message>
    <message>
        <source>meer dan één oplossing</source>
        <translation>more than one solution</translation>
    </message>
    <message>
        <source>geen oplossing</source>
        <translation>no solution</translation>
    </message>
    <message>
        <source>alle ingevulde cijfers kloppen</source>
        <translation>all entered digits are right</translation>
    </message>
    <message>
        <source>de groepen zijn nog niet gevormd</source>
        <translation>the groups are not formed yet</translation>
    </message>
    <message>
        <source>kan alleen tijdens het oplossen</source>
        <translation>only while solving</translation>
    </message>
    <message>
        <source>kan niet: %1</source>
        <translation>cannot: %1</translation>
    </message>
    <message>
        <source>1 ingevuld cijfer klopt niet</source>
        <translation>1 entered digit is wrong</translation>
    </message>
    <message>
        <source>%1 ingevulde cijfers kloppen niet</source>
        <translation>%1 entered digits are wrong</translation>
    </message>
    <message>
        <source>eenvoudig</source>
        <translation>easy</translation>
    </message>
    <message>
        <source>gemiddeld</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>moeilijk</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>zeer moeilijk</source>
        <translation>very hard</translation>
    </message>
    <message>
        <source>ongeldig</source>
        <translation>invalid</translation>
    </message>
    <message>
        <source>moeilijkheid: ongeldig, geen oplossing</source>
        <translation>difficulty: invalid, no solution</translation>
    </message>
    <message>
        <source>moeilijkheid: ongeldig, meer dan één oplossing</source>
        <translation>difficulty: invalid, more than one solution</translation>
    </message>
    <message>
        <source>moeilijkheid: %1 %2, %3 hints (per soort: %4)</source>
        <translation>difficulty: %1 %2, %3 hints (per kind: %4)</translation>
    </message>
    <message>
        <source>moeilijkheid: eerst de groepen vormen</source>
        <translation>difficulty: form the groups first</translation>
    </message>
    <message>
        <source>geen puzzel van niveau %1 (%2) op %3 x %4 gevonden na %5 pogingen</source>
        <translation>no puzzle of level %1 (%2) on %3 x %4 found after %5 tries</translation>
    </message>
    <message>
        <source>file niet gevonden</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>foute filename</source>
        <translation>wrong file name</translation>
    </message>
    <message>
        <source>leesfout</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>foute file ID</source>
        <translation>wrong file ID</translation>
    </message>
    <message>
        <source>puzzle opgeslagen</source>
        <translation>puzzle saved</translation>
    </message>
    <message>
        <source>puzzel niet opgeslagen</source>
        <translation>puzzle not saved</translation>
    </message>
    <message>
        <source>schrijffout</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>te groot voor een puzzel</source>
        <translation>too large for a puzzle</translation>
    </message>
    <message>
        <source>importeren mislukt: %1</source>
        <translation>import failed: %1</translation>
    </message>
    <message>
        <source>plakken mislukt: %1</source>
        <translation>paste failed: %1</translation>
    </message>
    <message>
        <source>exporteren mislukt: %1</source>
        <translation>export failed: %1</translation>
    </message>
    <message>
        <source>geëxporteerd naar %1</source>
        <translation>exported to %1</translation>
    </message>
    <message>
        <source>afdruk opgeslagen in %1</source>
        <translation>print saved in %1</translation>
    </message>
    <message>
        <source>regel %1, kolom %2: %3</source>
        <translation>line %1, column %2: %3</translation>
    </message>
    <message>
        <source>regel %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>regel %1, kolom %2</source>
        <translation>line %1, column %2</translation>
    </message>
    <message>
        <source>breedte verwacht, zoals 9x9</source>
        <translation>width expected, as in 9x9</translation>
    </message>
    <message>
        <source>hoogte verwacht, zoals 9x9</source>
        <translation>height expected, as in 9x9</translation>
    </message>
    <message>
        <source>breedte %1 buiten 4..15</source>
        <translation>width %1 outside 4..15</translation>
    </message>
    <message>
        <source>hoogte %1 buiten 4..15</source>
        <translation>height %1 outside 4..15</translation>
    </message>
    <message>
        <source>&apos;x&apos; verwacht tussen breedte en hoogte</source>
        <translation>&apos;x&apos; expected between width and height</translation>
    </message>
    <message>
        <source>onbekende modus %1 (lines, digits, search, solved)</source>
        <translation>unknown mode %1 (lines, digits, search, solved)</translation>
    </message>
    <message>
        <source>tekst na de modus</source>
        <translation>text after the mode</translation>
    </message>
    <message>
        <source>1 veld</source>
        <translation>1 cell</translation>
    </message>
    <message>
        <source>%1 velden</source>
        <translation>%1 cells</translation>
    </message>
    <message>
        <source>label met een teken buiten ASCII</source>
        <translation>label with a character outside ASCII</translation>
    </message>
    <message>
        <source>rij te lang: meer dan %1</source>
        <translation>row too long: more than %1</translation>
    </message>
    <message>
        <source>rij te kort: %1, %2 verwacht</source>
        <translation>row too short: %1, %2 expected</translation>
    </message>
    <message>
        <source>cijfer %1 buiten 1..5</source>
        <translation>digit %1 outside 1..5</translation>
    </message>
    <message>
        <source>&apos;*&apos; zonder cijfer ervoor</source>
        <translation>&apos;*&apos; without a digit before it</translation>
    </message>
    <message>
        <source>onbekend teken %1</source>
        <translation>unknown character %1</translation>
    </message>
    <message>
        <source>teken buiten ASCII</source>
        <translation>character outside ASCII</translation>
    </message>
    <message>
        <source>geen puzzel: grootte verwacht, zoals 9x9</source>
        <translation>no puzzle: size expected, as in 9x9</translation>
    </message>
    <message>
        <source>te weinig rijen met groepen: %1 van %2</source>
        <translation>too few rows of groups: %1 of %2</translation>
    </message>
    <message>
        <source>te weinig rijen met cijfers: %1 van %2</source>
        <translation>too few rows of digits: %1 of %2</translation>
    </message>
    <message>
        <source>tekst na het bord</source>
        <translation>text after the board</translation>
    </message>
    <message>
        <source>cijfers horen niet bij modus lines</source>
        <translation>digits do not belong to mode lines</translation>
    </message>
    <message>
        <source>ingevuld cijfer (*) hoort niet bij modus digits</source>
        <translation>entered digit (*) does not belong to mode digits</translation>
    </message>
    <message>
        <source>leeg veld in modus solved</source>
        <translation>empty cell in mode solved</translation>
    </message>
    <message>
        <source>meer dan 100 groepen</source>
        <translation>more than 100 groups</translation>
    </message>
    <message>
        <source>groep %1 heeft %2, hoogstens 5</source>
        <translation>group %1 has %2, at most 5</translation>
    </message>
    <message>
        <source>cijfer %1 te groot voor een groep van %2</source>
        <translation>digit %1 too large for a group of %2</translation>
    </message>
    <message>
        <source>cijfer %1 staat al in deze groep, op %2</source>
        <translation>digit %1 is already in this group, at %2</translation>
    </message>
    <message>
        <source>cijfer %1 raakt dezelfde op %2</source>
        <translation>digit %1 touches the same one at %2</translation>
    </message>
    <message>
        <source>plaats puzzel</source>
        <translation>place puzzle</translation>
    </message>
    <message>
        <source>pagina is vol</source>
        <translation>page is full</translation>
    </message>
    <message>
        <source>selecteer printer</source>
        <translation>select printer</translation>
    </message>
    <message>
        <source>pagina te smal</source>
        <translation>page too narrow</translation>
    </message>
    <message>
        <source>niet afgedrukt</source>
        <translation>not printed</translation>
    </message>
    <message>
        <source>verzonden</source>
        <translation>sent</translation>
    </message>
    <message>
        <source>printen mislukt</source>
        <translation>printing failed</translation>
    </message>
    <message>
        <source>oplossing getoond</source>
        <translation>solution shown</translation>
    </message>
    <message>
        <source>geen hints gevonden: deze puzzel heeft meer dan één oplossing</source>
        <translation>no hints found: this puzzle has more than one solution</translation>
    </message>
    <message>
        <source>proberen</source>
        <translation>trial</translation>
    </message>
    <message>
        <source>%1 en %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>groep %1</source>
        <translation>group %1</translation>
    </message>
    <message>
        <source>%1 staat in buurcel %2</source>
        <translation>%1 is in the touching cell %2</translation>
    </message>
    <message>
        <source>%1 staat al in de groep (%2)</source>
        <translation>%1 is already in the group (%2)</translation>
    </message>
    <message>
        <source>%1 is als optie weggestreept</source>
        <translation>%1 has been struck as an option</translation>
    </message>
    <message>
        <source>%1 zijn als optie weggestreept</source>
        <translation>%1 have been struck as options</translation>
    </message>
    <message>
        <source>%1 kan alleen nog %2 zijn: het is een groep van één cel.</source>
        <translation>%1 can only be %2: it is a group of one cell.</translation>
    </message>
    <message>
        <source>%1 kan alleen nog %2 zijn.</source>
        <translation>%1 can only be %2.</translation>
    </message>
    <message>
        <source>%1 kan alleen nog %2 zijn: %3.</source>
        <translation>%1 can only be %2: %3.</translation>
    </message>
    <message>
        <source>%1 raakt de %2 in %3</source>
        <translation>%1 touches the %2 in %3</translation>
    </message>
    <message>
        <source>%1 heeft %2 niet meer als optie</source>
        <translation>%1 no longer has %2 as an option</translation>
    </message>
    <message>
        <source>%1 hebben %2 niet meer als optie</source>
        <translation>%1 no longer have %2 as an option</translation>
    </message>
    <message>
        <source>In %1 kan %2 alleen nog in %3.</source>
        <translation>In %1, %2 can only go in %3.</translation>
    </message>
    <message>
        <source>In %1 kan %2 alleen nog in %3: %4.</source>
        <translation>In %1, %2 can only go in %3: %4.</translation>
    </message>
    <message>
        <source>%1 kan daar alleen nog in %2</source>
        <translation>%1 can only go in %2 there</translation>
    </message>
    <message>
        <source>%1 raakt elke cel van %2 waar het cijfer nog kan staan: %3. Een van die cellen krijgt het cijfer, dus %1 kan geen %4 zijn.</source>
        <translation>%1 touches every cell of %2 where the digit can still go: %3. One of those cells gets the digit, so %1 cannot be %4.</translation>
    </message>
    <message>
        <source>%1 verliest %2</source>
        <translation>%1 loses %2</translation>
    </message>
    <message>
        <source>In %1 kunnen %2 samen alleen %3 zijn, dus die cijfers staan daar en nergens anders in de groep: %4.</source>
        <translation>In %1, %2 together can only be %3, so those digits are there and nowhere else in the group: %4.</translation>
    </message>
    <message>
        <source>%1 kan daar alleen in %2</source>
        <translation>%1 can only go in %2 there</translation>
    </message>
    <message>
        <source>%1 raken elkaar of delen een groep, dus hebben ze verschillende cijfers; samen kunnen ze alleen %2 zijn, zodat elk van die cijfers er precies één keer in staat. %3, en %4 raakt die cellen of deelt er de groep mee. Dus %4 kan geen %5 zijn.</source>
        <translation>%1 touch each other or share a group, so they hold different digits; together they can only be %2, so each of those digits is in them exactly once. %3, and %4 touches those cells or shares their group. So %4 cannot be %5.</translation>
    </message>
    <message>
        <source>Stel dat %1 %2 is: dan loopt elke verdere keuze vast, maar dat blijkt pas na alles doorzoeken, niet uit een korte redenering. De puzzel heeft één oplossing, en daarin is %1 geen %2.</source>
        <translation>Suppose %1 is %2: then every further choice gets stuck, but that only shows after searching everything, not from a short argument. The puzzle has one solution, and in it %1 is not %2.</translation>
    </message>
    <message>
        <source>%1 = %2 (enige plek voor %2 in %3)</source>
        <translation>%1 = %2 (only place for %2 in %3)</translation>
    </message>
    <message>
        <source>%1 = %2 (enige optie)</source>
        <translation>%1 = %2 (only option)</translation>
    </message>
    <message>
        <source>Stel dat %1 %2 is. Dan heeft %3 geen enkele optie meer. Dat kan niet, dus %1 is geen %2.</source>
        <translation>Suppose %1 is %2. Then %3 has no option left. That cannot be, so %1 is not %2.</translation>
    </message>
    <message>
        <source>Stel dat %1 %2 is. Dan kan %3 nergens meer in %4. Dat kan niet, dus %1 is geen %2.</source>
        <translation>Suppose %1 is %2. Then %3 can go nowhere in %4. That cannot be, so %1 is not %2.</translation>
    </message>
    <message>
        <source>Stel dat %1 %2 is. Dan volgt: %3. Dan heeft %4 geen enkele optie meer. Dat kan niet, dus %1 is geen %2.</source>
        <translation>Suppose %1 is %2. Then: %3. Then %4 has no option left. That cannot be, so %1 is not %2.</translation>
    </message>
    <message>
        <source>Stel dat %1 %2 is. Dan volgt: %3. Dan kan %4 nergens meer in %5. Dat kan niet, dus %1 is geen %2.</source>
        <translation>Suppose %1 is %2. Then: %3. Then %4 can go nowhere in %5. That cannot be, so %1 is not %2.</translation>
    </message>
    <message>
        <source>schrijffout: geen gewoon bestand</source>
        <translation>write error: not a regular file</translation>
    </message>
    <message>
        <source>standaarduitvoer: schrijffout</source>
        <translation>standard output: write error</translation>
    </message>
    <message>
        <source>ingelezen: %1 x %2, %3 groepen, %4 cijfers</source>
        <translation>read: %1 x %2, %3 groups, %4 digits</translation>
    </message>
    <message>
        <source>ingelezen: %1 x %2, %3 groepen, %4 cijfers; %5 cellen onzeker</source>
        <translation>read: %1 x %2, %3 groups, %4 digits; %5 cells uncertain</translation>
    </message>
    <message>
        <source>ingelezen: %1 x %2, %3, %4</source>
        <translation>read: %1 x %2, %3, %4</translation>
    </message>
    <message>
        <source>ingelezen: %1 x %2, %3, %4; %5</source>
        <translation>read: %1 x %2, %3, %4; %5</translation>
    </message>
    <message>
        <source>%1 groep</source>
        <translation>%1 group</translation>
    </message>
    <message>
        <source>%1 groepen</source>
        <translation>%1 groups</translation>
    </message>
    <message>
        <source>%1 cijfers</source>
        <translation>%1 digits</translation>
    </message>
    <message>
        <source>%1 cellen onzeker</source>
        <translation>%1 cells uncertain</translation>
    </message>
    <message>
        <source>%1 cijfer</source>
        <translation>%1 digit</translation>
    </message>
    <message>
        <source>%1 cel onzeker</source>
        <translation>%1 cell uncertain</translation>
    </message>
    <message>
        <source>onzeker: %1</source>
        <translation>uncertain: %1</translation>
    </message>
    <message>
        <source>leeg bestand</source>
        <translation>empty file</translation>
    </message>
    <message>
        <source>lege afbeelding</source>
        <translation>empty picture</translation>
    </message>
    <message>
        <source>afbeelding te groot: meer dan 50 megapixels</source>
        <translation>picture too large: more than 50 megapixels</translation>
    </message>
    <message>
        <source>geen afbeelding die gelezen kan worden (PNG of JPEG)</source>
        <translation>not a picture that can be read (PNG or JPEG)</translation>
    </message>
    <message>
        <source>geen afbeelding die gelezen kan worden</source>
        <translation>not a picture that can be read</translation>
    </message>
    <message>
        <source>geen puzzel gevonden in de afbeelding</source>
        <translation>no puzzle found in the picture</translation>
    </message>
    <message>
        <source>bord van %1 x %2 cellen gevonden; kolommen en rijen moeten 4 tot 15 zijn</source>
        <translation>board of %1 x %2 cells found; columns and rows must be 4 to 15</translation>
    </message>
    <message>
        <source>groep van %1 cellen bij %2, hoogstens 5</source>
        <translation>group of %1 cells at %2, at most 5</translation>
    </message>
    <message>
        <source>cijfer %1 op %2 te groot voor een groep van %3 cellen</source>
        <translation>digit %1 at %2 too big for a group of %3 cells</translation>
    </message>
    <message>
        <source>cijfer %1 op %2 te groot voor een groep van 1 cel</source>
        <translation>digit %1 at %2 too big for a group of 1 cell</translation>
    </message>
    <message>
        <source>meer groepen dan een puzzel kan hebben</source>
        <translation>more groups than a puzzle can have</translation>
    </message>
    <message>
        <source>afbeelding lezen…</source>
        <translation>reading picture…</translation>
    </message>
    <message>
        <source>afbeelding te groot</source>
        <translation>picture too large</translation>
    </message>
    <message>
        <source>%1 kan niet in %2: dat is een gegeven cijfer</source>
        <translation>%1 cannot go in %2: that is a given digit</translation>
    </message>
    <message>
        <source>%1 kan niet in %2: daar staat al een %3</source>
        <translation>%1 cannot go in %2: it already holds a %3</translation>
    </message>
    <message>
        <source>%1 kan niet in %2: de groep heeft maar %3 cellen</source>
        <translation>%1 cannot go in %2: the group has only %3 cells</translation>
    </message>
    <message>
        <source>%1 kan niet in %2: de groep heeft maar 1 cel</source>
        <translation>%1 cannot go in %2: the group has only 1 cell</translation>
    </message>
    <message>
        <source>%1 kan niet in %2: %3 heeft al een %1</source>
        <translation>%1 cannot go in %2: %3 already holds a %1</translation>
    </message>
    <message>
        <source>%1 kan niet in %2: die optie is weggestreept</source>
        <translation>%1 cannot go in %2: that option is struck out</translation>
    </message>
    <message>
        <source>geen puzzel van de dag gevonden</source>
        <translation>no puzzle of the day found</translation>
    </message>
    <message>
        <source>het gelezen bord heeft geen oplossing</source>
        <translation>the board read has no solution</translation>
    </message>
    <message>
        <source>cel met 1 optie: %1</source>
        <translation>cell with 1 option: %1</translation>
    </message>
    <message>
        <source>enige cel voor optie %1</source>
        <translation>only cell for option %1</translation>
    </message>
    <message>
        <source>blok optie killer:...</source>
        <translation>block option killer:...</translation>
    </message>
    <message>
        <source>interne blok opties:...</source>
        <translation>internal block options:...</translation>
    </message>
    <message>
        <source>groepOpties:...</source>
        <translation>groupOptions:...</translation>
    </message>
    <message>
        <source>buur opties:...</source>
        <translation>touching set:...</translation>
    </message>
    <message>
        <source>proberen:...</source>
        <translation>trial:...</translation>
    </message>
    <message>
        <source>bedoelt u %1?</source>
        <translation>did you mean %1?</translation>
    </message>
    <message>
        <source>groep van %1 bij %2</source>
        <translation>group of %1 at %2</translation>
    </message>
    <message>
        <source>%1 in %2 past niet in een groep van %3</source>
        <translation>%1 in %2 does not fit a group of %3</translation>
    </message>
    <message>
        <source>%1 in %2 raakt de %1 in %3</source>
        <translation>%1 in %2 touches the %1 in %3</translation>
    </message>
    <message>
        <source>%1 in %2 staat al in de groep, in %3</source>
        <translation>%1 in %2 is in the group already, in %3</translation>
    </message>
    <message>
        <source>precies één oplossing · niveau %1 (%2)</source>
        <translation>exactly one solution · level %1 (%2)</translation>
    </message>
    <message>
        <source>nog onbeslist: te veel mogelijkheden</source>
        <translation>undecided yet: too many possibilities</translation>
    </message>
    <message>
        <source>cel met 1 optie</source>
        <translation>cell with 1 option</translation>
    </message>
    <message>
        <source>enige cel voor optie</source>
        <translation>only cell for option</translation>
    </message>
    <message>
        <source>blok optie killer</source>
        <translation>block option killer</translation>
    </message>
    <message>
        <source>interne blok opties</source>
        <translation>internal block options</translation>
    </message>
    <message>
        <source>groepOpties</source>
        <translation>groupOptions</translation>
    </message>
    <message>
        <source>buur opties</source>
        <translation>touching set</translation>
    </message>
    <message>
        <source>geen puzzel: elke groep in de afbeelding is één cel</source>
        <translation>not a puzzle: every group in the picture is a single cell</translation>
    </message>
    <message>
        <source>geen puzzel: wat in de afbeelding staat heeft geen oplossing</source>
        <translation>not a puzzle: what the picture shows has no solution</translation>
    </message>
    <message>
        <source>onleesbaar antwoord van de afbeeldinglezer</source>
        <translation>unreadable answer from the picture reader</translation>
    </message>
    <message>
        <source>de afbeeldinglezer murvel-read ontbreekt of start niet</source>
        <translation>the picture reader murvel-read is missing or does not start</translation>
    </message>
    <message>
        <source>de afbeeldinglezer is vastgelopen</source>
        <translation>the picture reader crashed</translation>
    </message>
    <message>
        <source>de afbeeldinglezer had te veel tijd nodig</source>
        <translation>the picture reader ran out of time</translation>
    </message>
    <message>
        <source>de afbeeldinglezer had te veel geheugen nodig</source>
        <translation>the picture reader ran out of memory</translation>
    </message>
    <message>
        <source>afbeelding lezen afgebroken</source>
        <translation>picture reading cancelled</translation>
    </message>
    <message>
        <source>code klopt niet: teken %1</source>
        <translation>code is wrong: character %1</translation>
    </message>
    <message>
        <source>code klopt niet: te kort</source>
        <translation>code is wrong: too short</translation>
    </message>
    <message>
        <source>code klopt niet</source>
        <translation>code is wrong</translation>
    </message>
    <message>
        <source>geen puzzelcode: begint niet met MV1-</source>
        <translation>no puzzle code: does not start with MV1-</translation>
    </message>
    <message>
        <source>puzzelcode van een nieuwere versie</source>
        <translation>puzzle code of a newer version</translation>
    </message>
    <message>
        <source>geen code: eerst de groepen vormen</source>
        <translation>no code: form the groups first</translation>
    </message>
    <message>
        <source>een afbeelding, geen puzzel</source>
        <translation>a picture, not a puzzle</translation>
    </message>
    <message>
        <source>code gekopieerd: %1</source>
        <translation>code copied: %1</translation>
    </message>
    <message>
        <source>kan alleen bij het invoeren van cijfers</source>
        <translation>only while the digits are entered</translation>
    </message>
    <message>
        <source>gegeven %1 in %2</source>
        <translation>given %1 in %2</translation>
    </message>
    <message>
        <source>overbodig: %1</source>
        <translation>not needed: %1</translation>
    </message>
    <message>
        <source>geen overbodige cijfers</source>
        <translation>no digits that are not needed</translation>
    </message>
    <message>
        <source>1 cijfer weggehaald</source>
        <translation>1 digit taken away</translation>
    </message>
    <message>
        <source>%1 cijfers weggehaald</source>
        <translation>%1 digits taken away</translation>
    </message>
    <message>
        <source>afbeelding niet overgenomen</source>
        <translation>picture not taken in</translation>
    </message>
    <message>
        <source>eerst de groepen vormen</source>
        <translation>form the groups first</translation>
    </message>
    <message>
        <source>boekje: %1: %2</source>
        <translation>booklet: %1: %2</translation>
    </message>
    <message>
        <source>boekje geschreven: %1 (%2 puzzels)</source>
        <translation>booklet written: %1 (%2 puzzles)</translation>
    </message>
    <message>
        <source>boekje: schrijffout</source>
        <translation>booklet: write error</translation>
    </message>
    <message>
        <source>boekje: geen puzzels</source>
        <translation>booklet: no puzzles</translation>
    </message>
    <message>
        <source>boekje: geen puzzel van niveau %1 gevonden</source>
        <translation>booklet: no puzzle of level %1 found</translation>
    </message>
    <message>
        <source>boekje: %1: file niet gevonden</source>
        <translation>booklet: %1: file not found</translation>
    </message>
    <message>
        <source>%1 · niveau %2 %3</source>
        <translation>%1 · level %2 %3</translation>
    </message>
    <message>
        <source>%1 puzzels</source>
        <translation>%1 puzzles</translation>
    </message>
    <message>
        <source>1 puzzel</source>
        <translation>1 puzzle</translation>
    </message>
    <message>
        <source>oplossingen vanaf pagina %1</source>
        <translation>solutions from page %1</translation>
    </message>
    <message>
        <source>Oplossingen</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>een oplossing; niet gezocht naar een tweede</source>
        <translation>one solution; no second one looked for</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>code klopt niet: te lang</source>
        <translation>code is wrong: too long</translation>
    </message>
    <message>
        <source>murvelmate: %1</source>
        <translation>murvelmate: %1</translation>
    </message>
    <message>
        <source>buur opties: %1 kan geen %2 zijn...klik de lamp of &lt;enter&gt; om rode opties te verwijderen</source>
        <translation>touching set: %1 cannot be %2...click the lamp or &lt;enter&gt; to remove the red options</translation>
    </message>
    <message>
        <source>proberen: %1 kan geen %2 zijn...klik de lamp of &lt;enter&gt; om rode opties te verwijderen</source>
        <translation>trial: %1 cannot be %2...click the lamp or &lt;enter&gt; to remove the red options</translation>
    </message>
    <message>
        <source>%1 heeft geen enkele optie meer: elk cijfer dat de groep toelaat, staat al in de groep of in een cel die %1 raakt.</source>
        <translation>%1 has no option left: every digit its group allows is in the group already or in a cell touching %1.</translation>
    </message>
    <message>
        <source>In %1 kan %2 nergens meer staan: geen lege cel van de groep heeft %2 nog als optie.</source>
        <translation>In %1, %2 has no place left: no empty cell of the group still has %2 as an option.</translation>
    </message>
</context>
<context>
    <name>Patterns</name>
    <message>
        <source>terug naar puzzel</source>
        <translation>back to puzzle</translation>
    </message>
    <message>
        <source>murvel scan pattern viewer</source>
        <translation>murvel scan pattern viewer</translation>
    </message>
    <message>
        <source>groupSize</source>
        <translation>groupSize</translation>
    </message>
    <message>
        <source>patternNr</source>
        <translation>patternNr</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>left top = (-3,-3)</source>
        <translation>left top = (-3,-3)</translation>
    </message>
    <message>
        <source>group cell</source>
        <translation>group cell</translation>
    </message>
    <message>
        <source>test cell</source>
        <translation>test cell</translation>
    </message>
</context>
<context>
    <name>PlaySession</name>
    <message>
        <source>De oplossingen in %1 konden niet worden gelezen: het bestand is beschadigd en staat nu opzij als %2.</source>
        <translation>The solves in %1 could not be read: the file is damaged and has been set aside as %2.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>terug naar puzzel</source>
        <translation>back to puzzle</translation>
    </message>
    <message>
        <source>printer</source>
        <translation>printer</translation>
    </message>
    <message>
        <source>selecteren</source>
        <translation>select</translation>
    </message>
    <message>
        <source>pagina</source>
        <translation>page</translation>
    </message>
    <message>
        <source>breedte</source>
        <translation>width</translation>
    </message>
    <message>
        <source>hoogte</source>
        <translation>height</translation>
    </message>
    <message>
        <source>puzzel</source>
        <translation>puzzle</translation>
    </message>
    <message>
        <source>afdrukken</source>
        <translation>print</translation>
    </message>
    <message>
        <source>alles wissen</source>
        <translation>clear all</translation>
    </message>
    <message>
        <source>print </source>
        <translation>print </translation>
    </message>
    <message>
        <source>print options</source>
        <translation>print options</translation>
    </message>
</context>
<context>
    <name>PuzzleCommands</name>
    <message>
        <source>Waarom?</source>
        <translation>Why?</translation>
    </message>
    <message>
        <source>&amp;Diepe hints</source>
        <translation>&amp;Deep hints</translation>
    </message>
    <message>
        <source>&amp;Waarom?</source>
        <translation>&amp;Why?</translation>
    </message>
    <message>
        <source>&amp;Statistieken…</source>
        <translation>&amp;Statistics…</translation>
    </message>
    <message>
        <source>Er is geen hint: klik de lamp of &lt;enter&gt; om er een te vragen.</source>
        <translation>There is no hint: click the lamp or &lt;enter&gt; to ask for one.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Displays help on commandline options.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Displays help including Qt specific options.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Displays version information.</translation>
    </message>
</context>
<context>
    <name>ReadingCheck</name>
    <message>
        <source>Gelezen bord</source>
        <translation>Board as read</translation>
    </message>
    <message>
        <source>%1: leeg</source>
        <translation>%1: empty</translation>
    </message>
    <message>
        <source>%1: %2 met potlood</source>
        <translation>%1: %2 in pencil</translation>
    </message>
    <message>
        <source>%1: %2 gedrukt</source>
        <translation>%1: %2 printed</translation>
    </message>
    <message>
        <source>, onzeker</source>
        <translation>, uncertain</translation>
    </message>
    <message>
        <source>, grens rechts</source>
        <translation>, wall on the right</translation>
    </message>
    <message>
        <source>, grens onder</source>
        <translation>, wall below</translation>
    </message>
    <message>
        <source>Gelezen afbeelding</source>
        <translation>Picture as read</translation>
    </message>
    <message>
        <source>De afbeelding met het gevonden bord en rooster; onzekere vakjes oranje.</source>
        <translation>The picture with the board and grid found; uncertain cells in orange.</translation>
    </message>
    <message>
        <source>Afbeelding controleren</source>
        <translation>Check the picture</translation>
    </message>
    <message>
        <source>Klik een vakje en tik 1 tot 5 om het cijfer te veranderen, 0 of Delete om het te wissen. Klik een rand tussen twee vakjes (of Ctrl+pijl) om een groepsgrens te zetten of weg te halen. Oranje vakjes zijn onzeker.</source>
        <translation>Click a cell and type 1 to 5 to change its digit, 0 or Delete to clear it. Click an edge between two cells (or Ctrl+arrow) to set or remove a group wall. Orange cells are uncertain.</translation>
    </message>
    <message>
        <source>Overnemen</source>
        <translation>Take in</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <source>De statistieken kunnen niet worden bijgehouden: de map %1 kan niet worden gemaakt.</source>
        <translation>Statistics cannot be kept: the folder %1 cannot be made.</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden bijgehouden: %1 is alleen-lezen.</source>
        <translation>Statistics cannot be kept: %1 is read-only.</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden bijgehouden: het SQLite-stuurprogramma van Qt ontbreekt.</source>
        <translation>Statistics cannot be kept: Qt&apos;s SQLite driver is missing.</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden bijgehouden: %1</source>
        <translation>Statistics cannot be kept: %1</translation>
    </message>
    <message>
        <source>De statistieken kunnen nu niet worden bijgehouden: %1</source>
        <translation>Statistics cannot be kept now: %1</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden bijgehouden: %1 komt van een nieuwere versie van murvelmate.</source>
        <translation>Statistics cannot be kept: %1 comes from a newer version of murvelmate.</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden bijgehouden: %1 is geen database van murvelmate en kan niet opzij worden gezet.</source>
        <translation>Statistics cannot be kept: %1 is not a murvelmate database and cannot be moved aside.</translation>
    </message>
    <message>
        <source>De database met statistieken is bezet; wat nu wordt opgelost, wordt later bewaard.</source>
        <translation>The statistics database is busy; what is solved now is kept later.</translation>
    </message>
    <message>
        <source>De statistieken kunnen nu niet worden gelezen: %1 is bezet.</source>
        <translation>Statistics cannot be read now: %1 is busy.</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden gelezen: %1 is beschadigd.</source>
        <translation>Statistics cannot be read: %1 is damaged.</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden gelezen: %1 is de database van een ander programma.</source>
        <translation>Statistics cannot be read: %1 is another program&apos;s database.</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden gelezen: %1</source>
        <translation>Statistics cannot be read: %1</translation>
    </message>
    <message>
        <source>%1 is alleen-lezen: de statistieken worden getoond, maar nieuwe oplossingen worden niet bewaard.</source>
        <translation>%1 is read-only: the statistics are shown, but new solves are not kept.</translation>
    </message>
    <message>
        <source>%1 was beschadigd en staat nu opzij als %2; de statistieken beginnen opnieuw.</source>
        <translation>%1 was damaged and is now set aside as %2; the statistics start afresh.</translation>
    </message>
    <message>
        <source>%1 is de database van een ander programma en staat nu opzij als %2; de statistieken beginnen opnieuw.</source>
        <translation>%1 is another program&apos;s database and is now set aside as %2; the statistics start afresh.</translation>
    </message>
</context>
<context>
    <name>Setter</name>
    <message>
        <source>zonder %1 blijft het niveau %2</source>
        <translation>without %1 the level stays %2</translation>
    </message>
    <message>
        <source>zonder %1 wordt het lager</source>
        <translation>without %1 it gets lower</translation>
    </message>
    <message>
        <source>zonder %1 wordt het hoger</source>
        <translation>without %1 it gets higher</translation>
    </message>
    <message>
        <source>&amp;Verschil tonen</source>
        <translation>Show &amp;difference</translation>
    </message>
    <message>
        <source>&amp;Maak uniek</source>
        <translation>&amp;Make unique</translation>
    </message>
    <message>
        <source>Over&amp;bodige cijfers</source>
        <translation>Digits &amp;not needed</translation>
    </message>
    <message>
        <source>Overbodige cijfers &amp;weghalen</source>
        <translation>&amp;Remove digits not needed</translation>
    </message>
    <message>
        <source>Oplossings&amp;pad…</source>
        <translation>Solution &amp;path…</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>&amp;Controleren</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>&amp;Oplossing tonen</source>
        <translation>&amp;Show solution</translation>
    </message>
    <message>
        <source>&amp;Eén cijfer onthullen</source>
        <translation>&amp;Reveal one digit</translation>
    </message>
    <message>
        <source>Tekst (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>PNG-afbeelding (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>PNG-afbeelding, dubbele grootte (*.png)</source>
        <translation>PNG picture, double size (*.png)</translation>
    </message>
    <message>
        <source>PDF, A4 (*.pdf)</source>
        <translation>PDF, A4 (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Importeren…</source>
        <translation>&amp;Import…</translation>
    </message>
    <message>
        <source>&amp;Exporteren…</source>
        <translation>&amp;Export…</translation>
    </message>
    <message>
        <source>&amp;Kopiëren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Plakken</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Importeren</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Alle bestanden (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Exporteren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>%1 bestaat al. Vervangen?</source>
        <translation>%1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>Vervangen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>murvel puzzel (*.murv)</source>
        <translation>murvel puzzle (*.murv)</translation>
    </message>
    <message>
        <source>Wijzigingen opslaan?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>Openen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Opslaan als</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Afdruk opslaan als PDF</source>
        <translation>Save print as PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Over murvelmate</source>
        <translation>About murvelmate</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;murvelmate&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Een hulpje voor de murvelpuzzel: groepen tekenen, cijfers invullen, oplossen met hints, bestanden en printen.&lt;/p&gt;&lt;p&gt;Licentie: %2&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;murvelmate&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;An assistant for the murvel puzzle: draw groups, enter digits, solve with hints, files and printing.&lt;/p&gt;&lt;p&gt;Licence: %2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Bestand</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Openen…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>&amp;Recente bestanden</source>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>Op&amp;slaan</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Opslaan &amp;als…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>Af&amp;drukken…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Afs&amp;luiten</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Be&amp;werken</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Ongedaan maken</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Opn&amp;ieuw</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Puzzel</source>
        <translation>&amp;Puzzle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Handleiding</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>&amp;Over murvelmate</source>
        <translation>&amp;About murvelmate</translation>
    </message>
    <message>
        <source>Systeem</source>
        <translation>System</translation>
    </message>
    <message>
        <source>(leeg)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>Bo&amp;rd</source>
        <translation>&amp;Board</translation>
    </message>
    <message>
        <source>&amp;Rooster tekenen</source>
        <translation>Draw &amp;grid</translation>
    </message>
    <message>
        <source>&amp;Cijfers geven</source>
        <translation>Enter &amp;digits</translation>
    </message>
    <message>
        <source>&amp;Zoeken</source>
        <translation>&amp;Solve</translation>
    </message>
    <message>
        <source>&amp;Opties tonen</source>
        <translation>Show &amp;options</translation>
    </message>
    <message>
        <source>&amp;Fouten tonen</source>
        <translation>Show &amp;errors</translation>
    </message>
    <message>
        <source>&amp;Aanwijzing</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>Stand &amp;bewaren (STORE)</source>
        <translation>&amp;Keep position (STORE)</translation>
    </message>
    <message>
        <source>Stand &amp;terugzetten (RELOAD)</source>
        <translation>&amp;Return to position (RELOAD)</translation>
    </message>
    <message>
        <source>Bord &amp;wissen (clear)</source>
        <translation>&amp;Clear board (clear)</translation>
    </message>
    <message>
        <source>Opties &amp;herstellen (reset opts.)</source>
        <translation>&amp;Reset options (reset opts.)</translation>
    </message>
    <message>
        <source>Kolom &amp;erbij</source>
        <translation>Add a &amp;column</translation>
    </message>
    <message>
        <source>Kolom er&amp;af</source>
        <translation>Remove a c&amp;olumn</translation>
    </message>
    <message>
        <source>Rij e&amp;rbij</source>
        <translation>Add a &amp;row</translation>
    </message>
    <message>
        <source>Rij era&amp;f</source>
        <translation>Remove a ro&amp;w</translation>
    </message>
    <message>
        <source>&amp;Groepspatronen…</source>
        <translation>Group &amp;patterns…</translation>
    </message>
    <message>
        <source>B&amp;eeld</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Thema</source>
        <translation>&amp;Theme</translation>
    </message>
    <message>
        <source>&amp;Klassiek</source>
        <translation>&amp;Classic</translation>
    </message>
    <message>
        <source>&amp;Licht</source>
        <translation>&amp;Light</translation>
    </message>
    <message>
        <source>&amp;Donker</source>
        <translation>&amp;Dark</translation>
    </message>
    <message>
        <source>&amp;Hoog contrast</source>
        <translation>&amp;High contrast</translation>
    </message>
    <message>
        <source>&amp;Systeem</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Inzoomen</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>&amp;Uitzoomen</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>&amp;Kleurenblind-veilig</source>
        <translation>&amp;Colour-blind safe</translation>
    </message>
    <message>
        <source>%1 is intussen door een ander programma gewijzigd. Toch opslaan?</source>
        <translation>%1 has been changed by another program meanwhile. Save anyway?</translation>
    </message>
    <message>
        <source>Toch opslaan</source>
        <translation>Save anyway</translation>
    </message>
    <message>
        <source>&amp;Afbeelding importeren…</source>
        <translation>Import &amp;picture…</translation>
    </message>
    <message>
        <source>Afbeelding importeren</source>
        <translation>Import picture</translation>
    </message>
    <message>
        <source>Afbeeldingen</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>&amp;Gelijke cijfers tonen</source>
        <translation>Show &amp;same digits</translation>
    </message>
    <message>
        <source>Groep van de &amp;selectie tonen</source>
        <translation>Show the &amp;selection&apos;s group</translation>
    </message>
    <message>
        <source>&amp;Timer tonen</source>
        <translation>Show &amp;timer</translation>
    </message>
    <message>
        <source>&amp;Uitleg in de statusbalk</source>
        <translation>&amp;Guide in the status bar</translation>
    </message>
    <message>
        <source>Sleep langs de randen om groepen te tekenen; daarna cijfers</source>
        <translation>Drag along the edges to draw groups; then digits</translation>
    </message>
    <message>
        <source>Typ cijfers in de gekozen cel; lamp of Enter geeft een hint; rechtsklik streept een optie weg</source>
        <translation>Type digits in the selected cell; the lamp or Enter gives a hint; a right-click strikes an option</translation>
    </message>
    <message>
        <source>Het herstelbestand %1 komt van een nieuwere versie van murvelmate en wordt niet geladen; het blijft bewaard.</source>
        <translation>The recovery file %1 comes from a newer version of murvelmate and is not loaded; it is kept.</translation>
    </message>
    <message>
        <source>Het herstelbestand %1 is beschadigd en wordt niet geladen; het blijft bewaard.</source>
        <translation>The recovery file %1 is damaged and is not loaded; it is kept.</translation>
    </message>
    <message>
        <source>Dit wist alle cijfers van de puzzel. Doorgaan?</source>
        <translation>This removes every digit of the puzzle. Go on?</translation>
    </message>
    <message>
        <source>Dit wist alle ingevulde cijfers van de puzzel. Doorgaan?</source>
        <translation>This removes every digit you entered. Go on?</translation>
    </message>
    <message>
        <source>&amp;Doorgaan</source>
        <translation>&amp;Go on</translation>
    </message>
    <message>
        <source>&amp;Annuleren</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;niet meer vragen</source>
        <translation>&amp;don&apos;t ask again</translation>
    </message>
    <message>
        <source>De cijfers zijn gewist; Ctrl+Z brengt ze terug</source>
        <translation>The digits are removed; Ctrl+Z brings them back</translation>
    </message>
    <message>
        <source>Er is niet-opgeslagen werk aan %1 van %2. Herstellen?</source>
        <translation>There is unsaved work on %1 from %2. Recover it?</translation>
    </message>
    <message>
        <source>Typ de gegeven cijfers; daarna %1</source>
        <translation>Type the given digits; then %1</translation>
    </message>
    <message>
        <source>Opgelost! Een nieuwe puzzel staat in het menu %1</source>
        <translation>Solved! A new puzzle is in the %1 menu</translation>
    </message>
    <message>
        <source>een nieuwe puzzel</source>
        <translation>a new puzzle</translation>
    </message>
    <message>
        <source>murvel files (%1)</source>
        <translation>murvel files (%1)</translation>
    </message>
    <message>
        <source>Afbeelding lezen…</source>
        <translation>Reading picture…</translation>
    </message>
    <message>
        <source>&amp;Passend</source>
        <translation>&amp;Fit</translation>
    </message>
    <message>
        <source>&amp;Oordeel in de statusbalk</source>
        <translation>&amp;Verdict in the status bar</translation>
    </message>
    <message>
        <source>&amp;Puzzels…</source>
        <translation>&amp;Puzzles…</translation>
    </message>
    <message>
        <source>U was aan %1 begonnen (%2 op de klok). Verder waar u gebleven was?</source>
        <translation>You had begun %1 (%2 on the clock). Continue where you left off?</translation>
    </message>
    <message>
        <source>Verder</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Opnieuw beginnen</source>
        <translation>Start afresh</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Optie weg&amp;strepen</source>
        <translation>&amp;Strike an option</translation>
    </message>
    <message>
        <source>Optie %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>&amp;Opslaan</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Niet opslaan</source>
        <translation>&amp;Don&apos;t save</translation>
    </message>
    <message>
        <source>De rode opties staan hier in oranje gestippelde kaders</source>
        <translation>The red options are drawn here in orange dashed frames</translation>
    </message>
</context>
<context>
    <name>SolutionPath</name>
    <message>
        <source>Oplossingspad</source>
        <translation>Solution path</translation>
    </message>
    <message>
        <source>Stappen</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Soort</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Cellen</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>Uitleg</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Bord voor de stap</source>
        <translation>Board before the step</translation>
    </message>
    <message>
        <source>&amp;Ga hierheen</source>
        <translation>&amp;Go here</translation>
    </message>
    <message>
        <source>&amp;Kopiëren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Sluiten</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>%1 ingevulde cijfers kloppen niet met de oplossing. Naar deze stap gaan zonder die cijfers?</source>
        <translation>%1 entered digits do not agree with the solution. Go to this step without those digits?</translation>
    </message>
    <message>
        <source>Ga hierheen</source>
        <translation>Go here</translation>
    </message>
    <message>
        <source>Eerste foute tonen</source>
        <translation>Show the first wrong one</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 stappen</source>
        <translation>%1 steps</translation>
    </message>
    <message>
        <source>zwaarste stap: %1</source>
        <translation>hardest step: %1</translation>
    </message>
    <message>
        <source>niveau %1 (%2)</source>
        <translation>level %1 (%2)</translation>
    </message>
    <message>
        <source>%1 ingevulde cijfers kloppen niet met de oplossing; het pad begint zonder die cijfers.</source>
        <translation>%1 entered digits do not agree with the solution; the path begins without them.</translation>
    </message>
    <message>
        <source>stap %1, %2, %3: %4</source>
        <translation>step %1, %2, %3: %4</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Nog geen opgeloste puzzels.</source>
        <translation>No puzzles solved yet.</translation>
    </message>
    <message>
        <source>Grootte</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Opgelost</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>Beste</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>Mediaan</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Dagen achter elkaar: %1</source>
        <translation>Days in a row: %1</translation>
    </message>
    <message>
        <source>Puzzels van de dag achter elkaar: %1</source>
        <translation>Puzzles of the day in a row: %1</translation>
    </message>
    <message>
        <source>4 weken geleden</source>
        <translation>4 weeks ago</translation>
    </message>
    <message>
        <source>vandaag</source>
        <translation>today</translation>
    </message>
    <message>
        <source>Statistieken</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden bijgehouden.</source>
        <translation>Statistics cannot be kept.</translation>
    </message>
    <message>
        <source>Beste tijd per dag:</source>
        <translation>Best time per day:</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Oordeel over de puzzel</source>
        <translation>Verdict on the puzzle</translation>
    </message>
    <message>
        <source>controleren…</source>
        <translation>checking…</translation>
    </message>
</context>
</TS>
