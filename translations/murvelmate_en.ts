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
        <source>buur opties:...klik HINT of &lt;enter&gt; om rode opties te verwijderen</source>
        <translation>touching set:...click HINT or &lt;enter&gt; to remove the red options</translation>
    </message>
    <message>
        <source>proberen:...klik HINT of &lt;enter&gt; om rode opties te verwijderen</source>
        <translation>trial:...click HINT or &lt;enter&gt; to remove the red options</translation>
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
        <source>Er is geen hint: klik HINT of &lt;enter&gt; om er een te vragen.</source>
        <translation>There is no hint: click HINT or &lt;enter&gt; to ask for one.</translation>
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
