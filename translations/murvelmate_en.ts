<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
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
</context>
<context>
    <name>Patterns</name>
    <message>
        <source>terug naar puzzel</source>
        <translation>back to puzzle</translation>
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
        <source>Opslaan</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Niet opslaan</source>
        <translation>Don&apos;t save</translation>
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
</context>
</TS>
