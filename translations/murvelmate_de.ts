<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="nl">
<context>
    <name>Booklet</name>
    <message>
        <source>Boekje maken</source>
        <translation>Heft erstellen</translation>
    </message>
    <message>
        <source>puzzelcodes en bestanden, één per regel</source>
        <translation>Rätselcodes und Dateien, eine pro Zeile</translation>
    </message>
    <message>
        <source>Bestanden toevoegen…</source>
        <translation>Dateien hinzufügen…</translation>
    </message>
    <message>
        <source>Bestanden toevoegen</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Puzzels:</source>
        <translation>Rätsel:</translation>
    </message>
    <message>
        <source>Nieuwe puzzels:</source>
        <translation>Neue Rätsel:</translation>
    </message>
    <message>
        <source>Per pagina:</source>
        <translation>Pro Seite:</translation>
    </message>
    <message>
        <source>Papier:</source>
        <translation>Papier:</translation>
    </message>
    <message>
        <source>Boekje opslaan</source>
        <translation>Heft speichern</translation>
    </message>
    <message>
        <source>&amp;Boekje maken…</source>
        <translation>&amp;Heft erstellen…</translation>
    </message>
    <message>
        <source>puzzels uit de bibliotheek (van de grootte en het niveau hieronder)</source>
        <translation>Rätsel aus der Bibliothek (in Größe und Stufe von unten)</translation>
    </message>
    <message>
        <source>Boekje maken…</source>
        <translation>Heft wird erstellt…</translation>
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
        <translation>eine Rätseldatei beurteilen: Lösungen, Stufe und entbehrliche Vorgaben
Gibt DATEI: URTEIL aus. Mit genau einer Lösung folgen die Stufe und die Vorgaben, die einzeln wegfallen
können, ohne dass die Lösung mehrdeutig wird, jede als ZELLE ZIFFER mit der Stufe ohne sie (bleibt,
niedriger oder höher).
Das Urteil ist das der Statusleiste des Fensters bei der Eingabe eines Rätsels: warum die Linien
keine Gruppen bilden (eine Datei, deren Linien noch gezeichnet werden, wird nach den Gruppen beurteilt,
die sie bilden), eine Vorgabe, die für sich die Regeln bricht, &quot;keine Lösung&quot;, &quot;mehr als eine Lösung&quot;
oder &quot;genau eine Lösung · Stufe N (WORT)&quot;. Eingetragene Ziffern zählen nicht.</translation>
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
        <translation>alle Vorgaben weglassen, auf die eine Rätseldatei verzichten kann
Gibt DATEI: URTEIL aus wie check. Mit genau einer Lösung fallen Vorgaben in Lesereihenfolge weg, solange
die Lösung eindeutig bleibt (mit --keep-level: solange auch die Stufe bleibt), bis keine mehr wegfallen
kann; gibt die Zellen der entfernten Vorgaben und die Stufe aus und schreibt das Rätsel nach AUS (ohne
eingetragene Ziffern).
Das Urteil ist das der Statusleiste des Fensters bei der Eingabe eines Rätsels: warum die Linien
keine Gruppen bilden (eine Datei, deren Linien noch gezeichnet werden, wird nach den Gruppen beurteilt,
die sie bilden), eine Vorgabe, die für sich die Regeln bricht, &quot;keine Lösung&quot;, &quot;mehr als eine Lösung&quot;
oder &quot;genau eine Lösung · Stufe N (WORT)&quot;. Eingetragene Ziffern zählen nicht.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 precies één oplossing, 1 meer dan één, 2 geen (of een gegeven breekt de regels),
               3 het bestand is onbruikbaar (ook lijnen die geen groepen vormen), 64 verkeerd gebruik.</source>
        <translation>Exit-Status: 0 genau eine Lösung, 1 mehr als eine, 2 keine (oder eine Vorgabe bricht die Regeln),
             3 die Datei ist unbrauchbar (auch Linien, die keine Gruppen bilden), 64 falscher Aufruf.</translation>
    </message>
    <message>
        <source>het puzzelbestand, geopend zoals de knop open dat doet, of - voor standaardinvoer</source>
        <translation>die Rätseldatei, geöffnet wie mit dem Knopf öffnen, oder - für die Standardeingabe</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 UIT geschreven, 1 meer dan één oplossing, 2 geen (of een gegeven breekt de regels),
               3 het bestand is onbruikbaar (ook zolang de lijnen nog getekend worden),
               4 UIT kan niet worden geschreven, 64 verkeerd gebruik.</source>
        <translation>Exit-Status: 0 AUS geschrieben, 1 mehr als eine Lösung, 2 keine (oder eine Vorgabe bricht die Regeln),
             3 die Datei ist unbrauchbar (auch solange ihre Linien noch gezeichnet werden),
             4 AUS kann nicht geschrieben werden, 64 falscher Aufruf.</translation>
    </message>
    <message>
        <source>het niveau van de puzzel houden zoals het is</source>
        <translation>die Stufe des Rätsels beibehalten</translation>
    </message>
    <message>
        <source>het puzzelbestand dat geschreven wordt (het verslag gaat naar standaarduitvoer)</source>
        <translation>die zu schreibende Rätseldatei (der Bericht geht zur Standardausgabe)</translation>
    </message>
    <message>
        <source>de puzzel van de dag
Maakt de puzzel van een dag (standaard vandaag) uit niets dan de datum, zodat elke machine voor dezelfde
datum hetzelfde bestand maakt. Grootte en niveau volgen de weekdag: maandag 6x6 niveau 1, dinsdag 7x7
niveau 1, woensdag 7x7 niveau 2, donderdag 8x8 niveau 2, vrijdag 8x8 niveau 3, zaterdag 9x9 niveau 3,
zondag 9x9 niveau 4. Het bestand is klaar om op te lossen; het wordt als één regel afgedrukt: BESTAND:
DATUM, KxR, niveau N WOORD.</source>
        <translation>das Rätsel des Tages
Erstellt das Rätsel eines Tages (standardmäßig heute) allein aus seinem Datum, sodass jeder Rechner für
dasselbe Datum dieselbe Datei erstellt. Größe und Stufe folgen dem Wochentag: Montag 6x6 Stufe 1,
Dienstag 7x7 Stufe 1, Mittwoch 7x7 Stufe 2, Donnerstag 8x8 Stufe 2, Freitag 8x8 Stufe 3, Samstag 9x9
Stufe 3, Sonntag 9x9 Stufe 4. Die Datei ist bereit zum Lösen; sie wird als eine Zeile ausgegeben:
DATEI: DATUM, SxZ, Stufe N WORT.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 geschreven, 1 geen puzzel te maken, 4 het bestand kan niet worden geschreven, 64 verkeerd gebruik.</source>
        <translation>Exit-Status: 0 geschrieben, 1 kein Rätsel erstellbar, 4 die Datei kann nicht geschrieben werden, 64 falscher Aufruf.</translation>
    </message>
    <message>
        <source>de dag, als JJJJ-MM-DD (standaard vandaag)</source>
        <translation>der Tag, als JJJJ-MM-TT (standardmäßig heute)</translation>
    </message>
    <message>
        <source>het bestand dat geschreven wordt (standaard murvel_dag_JJJJ-MM-DD.murv hier)</source>
        <translation>die zu schreibende Datei (standardmäßig murvel_dag_JJJJ-MM-TT.murv hier)</translation>
    </message>
    <message>
        <source>een puzzelbestand als tekst of als afbeelding schrijven
Opent BESTAND zoals de knop open dat doet en schrijft het als tekst (grootte en modus, groepslabels,
cijfers), als PNG van het bord zoals het venster het tekent, labels inbegrepen, of als PDF met alleen
het bord op een A4-pagina. Zonder --format volgt het formaat de extensie van UIT (.png, .pdf), anders tekst.</source>
        <translation>eine Rätseldatei als Text oder als Bild schreiben
Öffnet DATEI wie der Knopf öffnen und schreibt sie als Text (Größe und Modus, Gruppenbezeichnungen,
Ziffern), als PNG des Spielfelds, wie das Fenster es zeichnet, samt Bezeichnungen, oder als PDF mit dem
Spielfeld allein auf einer A4-Seite. Ohne --format folgt das Format der Endung von AUS (.png, .pdf), sonst Text.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 geschreven, 3 het bestand is onbruikbaar, 4 UIT kan niet worden geschreven, 64 verkeerd gebruik.</source>
        <translation>Exit-Status: 0 geschrieben, 3 die Datei ist unbrauchbar, 4 AUS kann nicht geschrieben werden, 64 falscher Aufruf.</translation>
    </message>
    <message>
        <source>text, png of pdf</source>
        <translation>text, png oder pdf</translation>
    </message>
    <message>
        <source>van een PNG: 1, of 2 om elke pixel als 2 x 2 te tekenen (standaard 1)</source>
        <translation>bei einem PNG: 1, oder 2, um jedes Pixel als 2 x 2 zu zeichnen (Standard 1)</translation>
    </message>
    <message>
        <source>de opties van lege cellen in een afbeelding tonen</source>
        <translation>die Kandidaten leerer Zellen im Bild zeigen</translation>
    </message>
    <message>
        <source>waar naartoe; - (de standaard) is standaarduitvoer</source>
        <translation>wohin; - (der Standard) ist die Standardausgabe</translation>
    </message>
    <message>
        <source>het puzzelbestand; - leest een huidige record van standaardinvoer</source>
        <translation>die Rätseldatei; - liest einen aktuellen Datensatz von der Standardeingabe</translation>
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
        <translation>neue Rätsel erstellen
Erstellt Rätsel der verlangten Größe: eine zufällige Einteilung in Gruppen, eine zufällige Füllung, dann
Vorgaben eine nach der anderen weg, solange die Lösung eindeutig bleibt und die Schwierigkeit in der
verlangten Stufe bleibt, und behält ein Rätsel, wenn seine Schwierigkeit die verlangte Stufe ist (siehe
murvel rate --help für die Stufen); sonst neu, bis --time abgelaufen ist. Jede Stufe wird von jedem
Startwert aus auf 8x8 und größer gefunden, meist binnen ein, zwei Sekunden. Ohne --level fallen Vorgaben
weg, solange die Lösung eindeutig bleibt, welche Stufe das auch ergibt.
Jedes Rätsel wird in der Zifferneingabe als VERZ/murx_&lt;S&gt;x&lt;Z&gt;_L&lt;Stufe&gt;_&lt;Startwert&gt;.murv geschrieben und
als eine Zeile ausgegeben: DATEI: level N WORT, givens G, T ms. Derselbe Startwert erstellt überall
dasselbe Rätsel; --count N erstellt die Startwerte S bis S+N-1, auf --jobs Threads. Eine Stufe, die eine
Größe kaum erreicht (Stufe 4 oder 5 auf 4x4), endet mit einer Meldung, wenn die Zeit abgelaufen ist.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 elke puzzel gemaakt, 1 geen puzzel van dat niveau gevonden, 4 een bestand kan niet
               worden geschreven, 64 verkeerd gebruik.</source>
        <translation>Exit-Status: 0 jedes Rätsel erstellt, 1 kein Rätsel dieser Stufe gefunden, 4 eine Datei kann nicht
             geschrieben werden, 64 falscher Aufruf.</translation>
    </message>
    <message>
        <source>kolommen x rijen, elk 4..15, als 9x9 of 12x10</source>
        <translation>Spalten x Zeilen, je 4..15, wie 9x9 oder 12x10</translation>
    </message>
    <message>
        <source>1 eenvoudig, 2 gemiddeld, 3 moeilijk, 4 zeer moeilijk, 5 proberen; standaard elk</source>
        <translation>1 leicht, 2 mittel, 3 schwer, 4 sehr schwer, 5 Probieren; Standard beliebig</translation>
    </message>
    <message>
        <source>het eerste zaad, 0 tot 18446744073709551615; standaard een willekeurig</source>
        <translation>der erste Startwert, 0 bis 18446744073709551615; standardmäßig ein zufälliger</translation>
    </message>
    <message>
        <source>hoeveel puzzels, minstens 1 (standaard 1)</source>
        <translation>wie viele Rätsel, mindestens 1 (Standard 1)</translation>
    </message>
    <message>
        <source>threads voor --count boven 1 (standaard elke kern)</source>
        <translation>Threads für --count über 1 (standardmäßig jeder Kern)</translation>
    </message>
    <message>
        <source>seconden zoeken per puzzel voor het opgeven (standaard 20)</source>
        <translation>Sekunden Suche je Rätsel vor dem Aufgeben (Standard 20)</translation>
    </message>
    <message>
        <source>de map voor de bestanden (standaard de huidige; gemaakt als hij ontbreekt)</source>
        <translation>der Ordner für die Dateien (standardmäßig der aktuelle; angelegt, wenn er fehlt)</translation>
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
        <translation>eine Rätseldatei mit Tipps lösen
Öffnet DATEI wie das Programm, beginnt das Lösen (zuerst die Prüfung auf Stimmigkeit) und fragt nach
Tipps, bis das Spielfeld voll ist, kein Tipp mehr gefunden wird oder sich ein Widerspruch zeigt.
Jeder Tipp wird ausgegeben als: hint N ART ZELLEN | MELDUNG, eine Zelle als Zeilenbuchstabe und
Spaltennummer, E5=3 eine einzutragende Ziffer, +12 Ziffern, die die Folgerung tragen, und -3 gestrichene.
Arten: single-option, only-cell, block-killer, internal-block und group-pattern, dann, wenn diese nichts
finden, touching-set (Zellen, die sich sehen und zusammen nur so viele Ziffern zulassen, wie sie sind) und
trial (eine Ziffer annehmen, einzelnen Kandidaten und einzigen Plätzen bis zu einem Widerspruch folgen);
ein Rätsel mit genau einer Lösung wird immer zu Ende gelöst. --basic bleibt bei den ersten fünf.
Mit --explain wird jeder Tipp stattdessen ausgegeben als: N. ART: warum, in Worten, mit den Zellen wie oben.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 opgelost, 1 vast, 2 tegenspraak, 3 het bestand is onbruikbaar.
               4 UIT kan niet worden geschreven, 64 verkeerd gebruik.
Opgelost betekent dat het bord na de run vol is en klopt, wat het bestand ook beweerde.
Een hint die bij uitvoeren niets verandert, stopt de run met status 1.</source>
        <translation>Exit-Status: 0 gelöst, 1 festgefahren, 2 Widerspruch, 3 die Datei ist unbrauchbar.
             4 AUS kann nicht geschrieben werden, 64 falscher Aufruf.
Gelöst heißt, dass das Spielfeld nach dem Lauf voll und stimmig ist, was die Datei auch behauptete.
Ein Tipp, der beim Ausführen nichts ändert, beendet den Lauf mit Status 1.</translation>
    </message>
    <message>
        <source>de optieweergave uit laten, zodat alleen de twee eenvoudigste soorten geprobeerd worden</source>
        <translation>die Kandidatenanzeige aus lassen, sodass nur die zwei einfachsten Arten versucht werden</translation>
    </message>
    <message>
        <source>alleen de vijf basissoorten gebruiken, zoals met Diepe hints uit in het venster</source>
        <translation>nur die fünf Grundarten verwenden, wie mit Tiefe Tipps aus im Fenster</translation>
    </message>
    <message>
        <source>het oplospad afdrukken: N. SOORT: UITLEG voor elke hint</source>
        <translation>den Lösungsweg ausgeben: N. ART: ERKLÄRUNG für jeden Tipp</translation>
    </message>
    <message>
        <source>de eindstand naar UIT schrijven als puzzelbestand</source>
        <translation>den Endstand als Rätseldatei nach AUS schreiben</translation>
    </message>
    <message>
        <source>een puzzel als tekst, of een afbeelding ervan, omzetten in een puzzelbestand
Leest BESTAND in het tekstformaat (zie de README) en bewaart het als puzzelbestand in de modus die de
tekst noemt (cijfermodus als hij er geen noemt). Een onbruikbare tekst wordt in zijn geheel geweigerd,
met regel en kolom van de eerste fout.
Een PNG- of JPEG-afbeelding (een schermafdruk, een scan of een foto van een gedrukte puzzel; herkend aan
de inhoud, niet aan de naam) wordt gelezen op rooster, groepsranden en gegevens, en bewaard in
cijfermodus. Waar de afbeelding twijfel laat, wordt de lezing met precies één oplossing genomen.</source>
        <translation>ein als Text geschriebenes Rätsel, oder ein Bild davon, in eine Rätseldatei umwandeln
Liest DATEI im Textformat (siehe README) und speichert sie als Rätseldatei im Modus, den der Text nennt
(Ziffernmodus, wenn er keinen nennt). Ein unbrauchbarer Text wird ganz abgelehnt, mit Zeile und Spalte
des ersten Fehlers.
Ein PNG- oder JPEG-Bild (ein Bildschirmfoto, ein Scan oder ein Foto eines gedruckten Rätsels; erkannt am
Inhalt, nicht am Namen) wird auf Raster, Gruppenränder und Vorgaben gelesen und im Ziffernmodus
gespeichert. Wo das Bild Zweifel lässt, wird die Lesart mit genau einer Lösung genommen.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 bewaard, 3 de tekst of afbeelding is onbruikbaar, 4 UIT kan niet worden geschreven, 64 verkeerd gebruik.</source>
        <translation>Exit-Status: 0 gespeichert, 3 Text oder Bild ist unbrauchbar, 4 AUS kann nicht geschrieben werden, 64 falscher Aufruf.</translation>
    </message>
    <message>
        <source>het puzzelbestand dat geschreven wordt, - voor standaarduitvoer; standaard BESTAND met de extensie .murv</source>
        <translation>die zu schreibende Rätseldatei, - für die Standardausgabe; standardmäßig DATEI mit der Endung .murv</translation>
    </message>
    <message>
        <source>van een afbeelding: de grootte, groepen, cijfers en de cellen die onzeker bleven afdrukken</source>
        <translation>bei einem Bild: Größe, Gruppen, Ziffern und die unsicher gebliebenen Zellen ausgeben</translation>
    </message>
    <message>
        <source>de tekst of afbeelding; - leest standaardinvoer (dan is -o nodig)</source>
        <translation>der Text oder das Bild; - liest die Standardeingabe (dann ist -o nötig)</translation>
    </message>
    <message>
        <source>de ingebouwde tabel met zoekpatronen afdrukken
Drukt de ingebouwde tabel met zoekpatronen af: de revisie, dan één regel per patroon,
  size N pattern K shape (dx,dy) ... test (dx,dy) ...</source>
        <translation>die eingebaute Suchmustertabelle ausgeben
Gibt die eingebaute Suchmustertabelle aus: die Revision, dann eine Zeile je Muster,
  size N pattern K shape (dx,dy) ... test (dx,dy) ...</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 afgedrukt, 3 de ingebouwde tabel is beschadigd, 64 verkeerd gebruik.</source>
        <translation>Exit-Status: 0 ausgegeben, 3 die eingebaute Tabelle ist beschädigt, 64 falscher Aufruf.</translation>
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
        <translation>die Schwierigkeit von Rätseldateien bestimmen
Löst die Vorgaben jeder DATEI mit den eigenen Tipps des Programms, Kandidaten gezeigt, wie es die Lampe
täte, und gibt eine Zeile je Datei aus: DATEI: level N WORT, hints H, kinds K1 K2 K3 K4 K5 K6 K7.
  Stufe 1 leicht         Tipps single-option und only-cell (Arten 1, 2) genügen
  Stufe 2 mittel         ein Tipp block-killer oder internal-block (Art 3 oder 4) ist nötig
  Stufe 3 schwer         ein Tipp group-pattern (Art 5) ist nötig
  Stufe 4 sehr schwer    ein Tipp touching-set (Art 6) ist nötig
  Stufe 5 Probieren      ein trial (Art 7) ist nötig; jedes Rätsel mit einer Lösung wird gelöst
  Stufe 0 ungültig       keine oder mehr als eine Lösung (der exakte Löser entscheidet)
Eingetragene Ziffern und von Hand gestrichene Kandidaten zählen nicht: das Rätsel wird beurteilt, wie es
ausgegeben wurde.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 elk bestand beoordeeld, 3 een bestand is onbruikbaar (de andere worden toch beoordeeld),
               64 verkeerd gebruik.</source>
        <translation>Exit-Status: 0 jede Datei beurteilt, 3 eine Datei ist unbrauchbar (die anderen werden trotzdem beurteilt),
             64 falscher Aufruf.</translation>
    </message>
    <message>
        <source>puzzelbestanden, geopend zoals de knop open dat doet, of - voor standaardinvoer</source>
        <translation>Rätseldateien, geöffnet wie mit dem Knopf öffnen, oder - für die Standardeingabe</translation>
    </message>
    <message>
        <source>een puzzelbestand afdrukken
Drukt grootte, modus en het bord af: cijfers met hun status, groepsnummers en opties.</source>
        <translation>eine Rätseldatei ausgeben
Gibt Größe, Modus und das Spielfeld aus: Ziffern mit ihrem Status, Gruppennummern und Kandidaten.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 afgedrukt, 3 het bestand is onbruikbaar, 64 verkeerd gebruik.</source>
        <translation>Exit-Status: 0 ausgegeben, 3 die Datei ist unbrauchbar, 64 falscher Aufruf.</translation>
    </message>
    <message>
        <source>een puzzelbestand exact oplossen
Opent BESTAND zoals het programma dat doet en zoekt zijn oplossingen alleen met de regels, tot de
grens: drukt de eerste oplossing af (en bij meer dan één een tweede en de cellen waar ze verschillen),
het aantal gevonden en de zoekknopen. Gegevens binden; ingevulde cijfers alleen met --entered.</source>
        <translation>eine Rätseldatei exakt lösen
Öffnet DATEI wie das Programm und sucht ihre Lösungen allein nach den Regeln, bis zur Grenze: gibt die
erste Lösung aus (und bei mehr als einer eine zweite und die Zellen, in denen sie sich unterscheiden),
die Anzahl gefundener und die Suchknoten. Vorgaben binden; eingetragene Ziffern nur mit --entered.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 precies één oplossing, 1 meer dan één, 2 geen, 3 het bestand is onbruikbaar
               (ook zolang de lijnen nog getekend worden), 4 UIT kan niet worden geschreven, 64 verkeerd gebruik.
Met --limit 1 geeft de eerste gevonden oplossing 0 zonder te zoeken naar een tweede.</source>
        <translation>Exit-Status: 0 genau eine Lösung, 1 mehr als eine, 2 keine, 3 die Datei ist unbrauchbar
             (auch solange ihre Linien noch gezeichnet werden), 4 AUS kann nicht geschrieben werden, 64 falscher Aufruf.
Mit --limit 1 ergibt die erste gefundene Lösung 0, ohne nach einer zweiten zu suchen.</translation>
    </message>
    <message>
        <source>stoppen na N oplossingen (standaard 2)</source>
        <translation>nach N Lösungen aufhören (Standard 2)</translation>
    </message>
    <message>
        <source>de ingevulde cijfers laten binden als gegevens</source>
        <translation>die eingetragenen Ziffern wie Vorgaben binden lassen</translation>
    </message>
    <message>
        <source>de eerste oplossing naar UIT schrijven als puzzelbestand (opgelost, gegevens behouden)</source>
        <translation>die erste Lösung als Rätseldatei nach AUS schreiben (gelöst, Vorgaben behalten)</translation>
    </message>
    <message>
        <source>Past de regels en hints van murvelmate toe op puzzelbestanden.</source>
        <translation>Wendet die Regeln und Tipps von murvelmate auf Rätseldateien an.</translation>
    </message>
    <message>
        <source>murvel OPDRACHT --help legt één opdracht uit.</source>
        <translation>murvel BEFEHL --help erklärt einen Befehl.</translation>
    </message>
    <message>
        <source>de versie, verder niets</source>
        <translation>die Version, sonst nichts</translation>
    </message>
    <message>
        <source>persoonlijke records
Drukt de cijfers af van de puzzels die in murvelmate zijn opgelost: hoeveel, per grootte en niveau het
aantal opgelost met de beste en de mediane tijd, de reeks dagen met een oplossing tot vandaag (of
gisteren, zolang vandaag er nog geen heeft) en dezelfde reeks voor de puzzel van de dag. De records
staan in $XDG_DATA_HOME/murvelmate/records.sqlite; stats leest ze alleen en maakt er geen.</source>
        <translation>persönliche Rekorde
Gibt die Zahlen der in murvelmate gelösten Rätsel aus: wie viele, je Größe und Stufe die Anzahl gelöster
mit der besten und der mittleren Zeit, die Serie von Tagen mit einer Lösung bis heute (oder gestern,
solange heute noch keine hat) und dieselbe Serie für das Rätsel des Tages. Die Rekorde liegen in
$XDG_DATA_HOME/murvelmate/records.sqlite; stats liest sie nur und legt keine an.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 afgedrukt, 3 de records zijn niet leesbaar, 64 verkeerd gebruik.</source>
        <translation>Exit-Status: 0 ausgegeben, 3 die Rekorde sind nicht lesbar, 64 falscher Aufruf.</translation>
    </message>
    <message>
        <source>een andere recorddatabase</source>
        <translation>eine andere Rekord-Datenbank</translation>
    </message>
    <message>
        <source>gebruik: </source>
        <translation>Aufruf: </translation>
    </message>
    <message>
        <source>deze hulptekst tonen en stoppen</source>
        <translation>diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>Argumenten</source>
        <translation>Argumente</translation>
    </message>
    <message>
        <source>Opties</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Opdrachten</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>de persoonlijke records van murvelmate afdrukken</source>
        <translation>die persönlichen Rekorde von murvelmate ausgeben</translation>
    </message>
    <message>
        <source>%1 --help legt meer uit.</source>
        <translation>%1 --help erklärt mehr.</translation>
    </message>
    <message>
        <source>murvel: onbekende opdracht &apos;%1&apos;</source>
        <translation>murvel: unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is verplicht</source>
        <translation>%1 ist erforderlich</translation>
    </message>
    <message>
        <source>Dit argument werd niet verwacht: %1</source>
        <translation>Dieses Argument wurde nicht erwartet: %1</translation>
    </message>
    <message>
        <source>Deze argumenten werden niet verwacht: %1</source>
        <translation>Diese Argumente wurden nicht erwartet: %1</translation>
    </message>
    <message>
        <source>Niet om te zetten: %1 = %2</source>
        <translation>Nicht umwandelbar: %1 = %2</translation>
    </message>
    <message>
        <source>%1: %2 %3 verplicht, ontbreekt</source>
        <translation>%1: %2 %3 erforderlich, fehlt</translation>
    </message>
    <message>
        <source>%1 is geen geheel getal van %2 tot %3</source>
        <translation>%1 ist keine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>een lege naam is geen bestand</source>
        <translation>ein leerer Name ist keine Datei</translation>
    </message>
    <message>
        <source>standaarduitvoer draagt het verslag: geef UIT een bestandsnaam</source>
        <translation>die Standardausgabe trägt den Bericht: geben Sie AUS einen Dateinamen</translation>
    </message>
    <message>
        <source>opgelost: %1</source>
        <translation>gelöst: %1</translation>
    </message>
    <message>
        <source>grootte</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>niveau</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>opgelost</source>
        <translation>gelöst</translation>
    </message>
    <message>
        <source>beste</source>
        <translation>beste</translation>
    </message>
    <message>
        <source>mediaan</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>reeks: %1 dagen</source>
        <translation>Serie: %1 Tage</translation>
    </message>
    <message>
        <source>reeks puzzel van de dag: %1 dagen</source>
        <translation>Serie Rätsel des Tages: %1 Tage</translation>
    </message>
    <message>
        <source>UIT</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>UIT.murv</source>
        <translation>AUS.murv</translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>VERZ</translation>
    </message>
    <message>
        <source>KxR</source>
        <translation>SxZ</translation>
    </message>
    <message>
        <source>JJJJ-MM-DD</source>
        <translation>JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>FORMAAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>OPDRACHT</source>
        <translation>BEFEHL</translation>
    </message>
    <message>
        <source>Gebruik</source>
        <translation>Aufruf</translation>
    </message>
    <message>
        <source>OPTIES</source>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>murvel stats --help legt meer uit.</source>
        <translation>murvel stats --help erklärt mehr.</translation>
    </message>
    <message>
        <source>een opdracht is verplicht</source>
        <translation>ein Befehl ist erforderlich</translation>
    </message>
    <message>
        <source>%1: een lege naam is geen bestand</source>
        <translation>%1: ein leerer Name ist keine Datei</translation>
    </message>
    <message>
        <source>%1: standaarduitvoer draagt het verslag: geef UIT een bestandsnaam</source>
        <translation>%1: die Standardausgabe trägt den Bericht: geben Sie AUS einen Dateinamen</translation>
    </message>
    <message>
        <source>de puzzelcode van een puzzel afdrukken
Drukt de code van elk BESTAND op een eigen regel af: MV1- en groepen van vijf letters en cijfers die
de grootte, de groepen en de gegeven cijfers bevatten, en verder niets (ingevulde cijfers vallen weg).
Dezelfde puzzel geeft altijd dezelfde code. Elke opdracht die een BESTAND leest, neemt ook een code in
de plaats ervan, en het venster opent er een via Bestand &gt; Code invoeren..., Plakken of Openen.
Het alfabet van de code laat I, L, O en U weg; hoofdletters, streepjes en spaties tellen niet, en de
laatste vier tekens vinden een tikfout en zeggen waar die zit (&quot;code klopt niet: teken 17&quot;).</source>
        <translation>den Rätselcode eines Rätsels ausgeben
Gibt den Code jeder DATEI auf einer eigenen Zeile aus: MV1- und Gruppen aus fünf Buchstaben und Ziffern,
die Größe, Gruppen und Vorgaben enthalten, und sonst nichts (eingetragene Ziffern fallen weg). Dasselbe
Rätsel ergibt immer denselben Code. Jeder Befehl, der eine DATEI liest, nimmt auch einen Code an ihrer
Stelle, und das Fenster öffnet einen über Datei &gt; Code eingeben..., Einfügen oder Öffnen.
Das Alphabet des Codes lässt I, L, O und U weg; Groß- und Kleinschreibung, Striche und Leerzeichen zählen
nicht, und die letzten vier Zeichen finden einen Tippfehler und sagen, wo er steht.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 afgedrukt, 3 een bestand is onbruikbaar of heeft nog geen groepen, 64 verkeerd gebruik.</source>
        <translation>Exit-Status: 0 ausgegeben, 3 eine Datei ist unbrauchbar oder hat noch keine Gruppen, 64 falscher Aufruf.</translation>
    </message>
    <message>
        <source>het bestand dat geschreven wordt, - voor standaarduitvoer (standaard murvel_dag_JJJJ-MM-DD.murv hier)</source>
        <translation>die zu schreibende Datei, - für die Standardausgabe (standardmäßig murvel_dag_JJJJ-MM-TT.murv hier)</translation>
    </message>
    <message>
        <source>de puzzel: een record, een tekst, een afbeelding of een code, welke naam ook; - voor standaardinvoer</source>
        <translation>das Rätsel: ein Datensatz, ein Text, ein Bild oder ein Code, gleich welcher Name; - für die Standardeingabe</translation>
    </message>
    <message>
        <source>persoonlijke records
Drukt de cijfers af van de puzzels die in murvelmate zijn opgelost: hoeveel, per grootte en niveau het
aantal opgelost met de beste en de mediane tijd, de reeks dagen met een oplossing tot vandaag (of
gisteren, zolang vandaag er nog geen heeft) en dezelfde reeks voor de puzzel van de dag. De records
staan in $XDG_DATA_HOME/murvelmate/records.sqlite; stats leest ze alleen: het maakt, verplaatst of
wijzigt nooit een database, en een die beschadigd is, van een ander programma, van een nieuwere versie of
vergrendeld, wordt met de reden genoemd.</source>
        <translation>persönliche Rekorde
Gibt die Zahlen der in murvelmate gelösten Rätsel aus: wie viele, je Größe und Stufe die Anzahl gelöster
mit der besten und der mittleren Zeit, die Serie von Tagen mit einer Lösung bis heute (oder gestern,
solange heute noch keine hat) und dieselbe Serie für das Rätsel des Tages. Die Rekorde liegen in
$XDG_DATA_HOME/murvelmate/records.sqlite; stats liest sie nur: es legt nie eine Datenbank an,
verschiebt oder ändert sie, und eine beschädigte, fremde, neuere oder gesperrte wird mit dem Grund genannt.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 afgedrukt, 3 de records zijn niet leesbaar (beschadigd, van een ander programma, nieuwer, vergrendeld), 64 verkeerd gebruik.</source>
        <translation>Exit-Status: 0 ausgegeben, 3 die Rekorde sind nicht lesbar (beschädigt, fremd, neuer, gesperrt), 64 falscher Aufruf.</translation>
    </message>
    <message>
        <source>het oplospad afdrukken: N. SOORT: UITLEG voor elke hint (de stappen van Puzzel → Oplossingspad)</source>
        <translation>den Lösungsweg ausgeben: N. ART: ERKLÄRUNG für jeden Tipp (die Schritte von Rätsel → Lösungsweg)</translation>
    </message>
    <message>
        <source>een puzzelboekje als PDF maken
Zet puzzels 1, 2, 4 of 6 per pagina, elk met nummer, niveau en puzzelcode eronder, na een titelpagina
met de titel en de datum, en achterin hun oplossingen, kleiner, twaalf per pagina. De puzzels komen uit
de genoemde BESTANDen en codes (gelezen zoals elke opdracht ze leest), dan de meegeleverde voorbeelden
met --library (die van --size en --level als die gegeven zijn), dan --count nieuwe, gemaakt uit de zaden
S tot S+N-1 (--size, standaard 9x9; --level, standaard 2). Dezelfde opties geven dezelfde PDF, byte voor
byte; getekend door murvel-extra met de tekening van de printpagina.</source>
        <translation>ein Rätselheft als PDF erstellen
Setzt Rätsel zu 1, 2, 4 oder 6 je Seite, jedes mit Nummer, Stufe und Rätselcode darunter, nach einer
Titelseite mit Titel und Datum, und hinten ihre Lösungen, kleiner, zwölf je Seite. Die Rätsel kommen aus
den genannten DATEIen und Codes (gelesen, wie jeder Befehl sie liest), dann die mitgelieferten Beispiele
mit --library (die von --size und --level, wenn angegeben), dann --count neue aus den Startwerten S bis
S+N-1 (--size, Standard 9x9; --level, Standard 2). Dieselben Optionen ergeben dasselbe PDF, Byte für Byte;
gezeichnet von murvel-extra mit der Zeichnung der Druckseite.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 geschreven, 1 geen puzzel van het niveau gevonden, 3 een BESTAND is onbruikbaar of heeft
               niet één oplossing, 4 UIT kan niet worden geschreven, 64 verkeerd gebruik.</source>
        <translation>Exit-Status: 0 geschrieben, 1 kein Rätsel der Stufe gefunden, 3 eine DATEI ist unbrauchbar oder hat nicht
             genau eine Lösung, 4 AUS kann nicht geschrieben werden, 64 falscher Aufruf.</translation>
    </message>
    <message>
        <source>puzzels: records, teksten, afbeeldingen of codes, welke naam ook</source>
        <translation>Rätsel: Datensätze, Texte, Bilder oder Codes, gleich welche Namen</translation>
    </message>
    <message>
        <source>de PDF die geschreven wordt, - voor standaarduitvoer</source>
        <translation>das zu schreibende PDF, - für die Standardausgabe</translation>
    </message>
    <message>
        <source>de titel op de eerste pagina (standaard murvelmate)</source>
        <translation>der Titel auf der ersten Seite (Standard murvelmate)</translation>
    </message>
    <message>
        <source>de datum op de eerste pagina (standaard vandaag)</source>
        <translation>das Datum auf der ersten Seite (standardmäßig heute)</translation>
    </message>
    <message>
        <source>puzzels per pagina: 1, 2, 4 of 6 (standaard 4)</source>
        <translation>Rätsel je Seite: 1, 2, 4 oder 6 (Standard 4)</translation>
    </message>
    <message>
        <source>a4 of letter (standaard a4)</source>
        <translation>a4 oder letter (Standard a4)</translation>
    </message>
    <message>
        <source>de meegeleverde voorbeeldpuzzels</source>
        <translation>die mitgelieferten Beispielrätsel</translation>
    </message>
    <message>
        <source>van gemaakte puzzels en gekozen voorbeelden: kolommen x rijen, als 9x9</source>
        <translation>der erstellten Rätsel und gewählten Beispiele: Spalten x Zeilen, wie 9x9</translation>
    </message>
    <message>
        <source>van gemaakte puzzels en gekozen voorbeelden: 1..5</source>
        <translation>der erstellten Rätsel und gewählten Beispiele: 1..5</translation>
    </message>
    <message>
        <source>hoeveel puzzels er gemaakt worden (standaard geen)</source>
        <translation>wie viele Rätsel erstellt werden (standardmäßig keine)</translation>
    </message>
    <message>
        <source>het eerste zaad van de gemaakte puzzels (standaard 1)</source>
        <translation>der erste Startwert der erstellten Rätsel (Standard 1)</translation>
    </message>
    <message>
        <source>threads die puzzels maken (standaard elke kern)</source>
        <translation>Threads, die Rätsel erstellen (standardmäßig jeder Kern)</translation>
    </message>
    <message>
        <source>puzzels: records, teksten, afbeeldingen of codes, welke naam ook; - voor standaardinvoer</source>
        <translation>Rätsel: Datensätze, Texte, Bilder oder Codes, gleich welche Namen; - für die Standardeingabe</translation>
    </message>
    <message>
        <source>een puzzelbestand als tekst of als afbeelding schrijven
Leest BESTAND (een record, een tekst, een afbeelding of een code) en schrijft het als tekst (grootte en modus,
groepslabels, cijfers), als PNG van het bord zoals het venster het tekent, labels inbegrepen, of als PDF met alleen
het bord op een A4-pagina. Zonder --format volgt het formaat de extensie van UIT (.png, .pdf), anders tekst.</source>
        <translation>eine Rätseldatei als Text oder als Bild schreiben
Liest DATEI (einen Datensatz, einen Text, ein Bild oder einen Code) und schreibt sie als Text (Größe und Modus,
Gruppenbezeichnungen, Ziffern), als PNG des Spielfelds, wie das Fenster es zeichnet, samt Bezeichnungen, oder als PDF
mit dem Spielfeld allein auf einer A4-Seite. Ohne --format folgt das Format der Endung von AUS (.png, .pdf), sonst Text.</translation>
    </message>
    <message>
        <source>%1: de groepen van deze puzzel zijn nog niet gevormd</source>
        <translation>%1: die Gruppen dieses Rätsels sind noch nicht gebildet</translation>
    </message>
    <message>
        <source>--size %1: geef kolommen en rijen als KxR, elk 4..15 (9x9, 12x10)</source>
        <translation>--size %1: geben Sie Spalten und Zeilen als SxZ an, je 4..15 (9x9, 12x10)</translation>
    </message>
    <message>
        <source>--per-page %1: 1, 2, 4 of 6</source>
        <translation>--per-page %1: 1, 2, 4 oder 6</translation>
    </message>
    <message>
        <source>--date %1: geef een datum als JJJJ-MM-DD</source>
        <translation>--date %1: geben Sie ein Datum als JJJJ-MM-TT an</translation>
    </message>
    <message>
        <source>--date &apos;%1&apos;: geef een datum als JJJJ-MM-DD</source>
        <translation>--date &apos;%1&apos;: geben Sie ein Datum als JJJJ-MM-TT an</translation>
    </message>
    <message>
        <source>--library: de voorbeeldpuzzels zijn niet geïnstalleerd</source>
        <translation>--library: die Beispielrätsel sind nicht installiert</translation>
    </message>
    <message>
        <source>--count %1: hoogstens 10000 puzzels, zaden binnen 64 bits</source>
        <translation>--count %1: höchstens 10000 Rätsel, Startwerte innerhalb von 64 Bit</translation>
    </message>
    <message>
        <source>geen puzzels: noem BESTANDen of codes, --library, of --count N met --size en --level</source>
        <translation>keine Rätsel: nenne DATEIen oder Codes, --library oder --count N mit --size und --level</translation>
    </message>
    <message>
        <source>--date %1: die dag staat niet in de kalender</source>
        <translation>--date %1: diesen Tag gibt es im Kalender nicht</translation>
    </message>
    <message>
        <source>voor %1 kon geen puzzel worden gemaakt</source>
        <translation>für %1 konnte kein Rätsel erstellt werden</translation>
    </message>
    <message>
        <source>%1: de map kan niet worden gemaakt</source>
        <translation>%1: der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>de ingebouwde patroontabel is beschadigd</source>
        <translation>die eingebaute Mustertabelle ist beschädigt</translation>
    </message>
    <message>
        <source>%1: murvel-extra is niet geïnstalleerd</source>
        <translation>%1: murvel-extra ist nicht installiert</translation>
    </message>
    <message>
        <source>%1: murvel-extra kon niet worden gestart</source>
        <translation>%1: murvel-extra konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>onbekend formaat &apos;%1&apos; (text, png of pdf)</source>
        <translation>unbekanntes Format &apos;%1&apos; (text, png oder pdf)</translation>
    </message>
    <message>
        <source>de schaal moet 1 of 2 zijn</source>
        <translation>die Skala muss 1 oder 2 sein</translation>
    </message>
    <message>
        <source>%1: zou de puzzel vervangen waaruit het gemaakt wordt; geef een andere -o UIT</source>
        <translation>%1: würde das Rätsel ersetzen, aus dem es entsteht; geben Sie ein anderes -o AUS an</translation>
    </message>
    <message>
        <source>standaardinvoer lezen vraagt -o UIT.murv (of -o - voor standaarduitvoer)</source>
        <translation>das Lesen der Standardeingabe braucht -o AUS.murv (oder -o - für die Standardausgabe)</translation>
    </message>
    <message>
        <source>%1: zou door zijn eigen import worden vervangen; geef -o UIT.murv</source>
        <translation>%1: würde durch seinen eigenen Import ersetzt; geben Sie -o AUS.murv an</translation>
    </message>
    <message>
        <source>%1: geef UIT.murv voor een puzzelbestand of UIT.txt voor een tekst</source>
        <translation>%1: geben Sie AUS.murv für eine Rätseldatei oder AUS.txt für einen Text an</translation>
    </message>
    <message>
        <source>geen puzzel van %1 op niveau %2 (%3) uit zaad %4 na %5 pogingen in %6 s: deze grootte haalt dat niveau nauwelijks</source>
        <translation>kein Rätsel %1 der Stufe %2 (%3) aus Startwert %4 nach %5 Versuchen in %6 s: diese Größe erreicht die Stufe kaum</translation>
    </message>
    <message>
        <source>geen puzzel van %1 op niveau %2 uit zaad %3</source>
        <translation>kein Rätsel %1 der Stufe %2 aus Startwert %3</translation>
    </message>
    <message>
        <source>--seed %1 --count %2: het laatste zaad zou voorbij %3 gaan</source>
        <translation>--seed %1 --count %2: der letzte Startwert ginge über %3 hinaus</translation>
    </message>
    <message>
        <source>de puzzels kwamen niet door</source>
        <translation>die Rätsel kamen nicht an</translation>
    </message>
    <message>
        <source>het boekje kon niet worden gemaakt</source>
        <translation>das Heft konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>%1: onbekende opdracht; murvel start dit programma</source>
        <translation>%1: unbekannter Befehl; murvel startet dieses Programm</translation>
    </message>
    <message>
        <source>het bord kwam niet door</source>
        <translation>das Spielfeld kam nicht an</translation>
    </message>
    <message>
        <source>de afbeelding kon niet worden gemaakt</source>
        <translation>das Bild konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>puzzel %1: %2</source>
        <translation>Rätsel %1: %2</translation>
    </message>
</context>
<context>
    <name>Codes</name>
    <message>
        <source>Code invoeren</source>
        <translation>Code eingeben</translation>
    </message>
    <message>
        <source>Typ of plak een puzzelcode, zoals MV1-ABCDE-…; hoofdletters, streepjes en spaties doen er niet toe.</source>
        <translation>Tippen oder fügen Sie einen Rätselcode ein, etwa MV1-ABCDE-…; Groß- und Kleinschreibung, Striche und Leerzeichen spielen keine Rolle.</translation>
    </message>
    <message>
        <source>Openen</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Kopiëren als &amp;code</source>
        <translation>Als &amp;Code kopieren</translation>
    </message>
    <message>
        <source>&amp;Code invoeren…</source>
        <translation>&amp;Code eingeben…</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>naar website</source>
        <translation>zur Website</translation>
    </message>
    <message>
        <source>rooster</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>cijfers</source>
        <translation>Ziffern</translation>
    </message>
    <message>
        <source>zoek..</source>
        <translation>lösen..</translation>
    </message>
    <message>
        <source>printen</source>
        <translation>drucken</translation>
    </message>
    <message>
        <source>bekijk groepspatronen</source>
        <translation>Gruppenmuster ansehen</translation>
    </message>
    <message>
        <source>opties</source>
        <translation>Kand.</translation>
    </message>
    <message>
        <source>fouten</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>aanwijzing</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>speelbord</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>openen</source>
        <translation>öffnen</translation>
    </message>
    <message>
        <source>een puzzel openen</source>
        <translation>ein Rätsel öffnen</translation>
    </message>
    <message>
        <source>opslaan</source>
        <translation>sichern</translation>
    </message>
    <message>
        <source>de puzzel opslaan</source>
        <translation>das Rätsel speichern</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>de handleiding openen</source>
        <translation>die Anleitung öffnen</translation>
    </message>
    <message>
        <source>groepen tekenen; Shift met een pijltje zet of wist een lijn</source>
        <translation>Gruppen zeichnen; Umschalt mit einem Pfeil setzt oder löscht eine Linie</translation>
    </message>
    <message>
        <source>gegeven cijfers invullen</source>
        <translation>Vorgaben eintragen</translation>
    </message>
    <message>
        <source>zoeken</source>
        <translation>lösen</translation>
    </message>
    <message>
        <source>de puzzel oplossen</source>
        <translation>das Rätsel lösen</translation>
    </message>
    <message>
        <source>de puzzel afdrukken</source>
        <translation>das Rätsel drucken</translation>
    </message>
    <message>
        <source>groepspatronen</source>
        <translation>Gruppenmuster</translation>
    </message>
    <message>
        <source>de groepspatronen bekijken</source>
        <translation>die Gruppenmuster ansehen</translation>
    </message>
    <message>
        <source>pijltjes kiezen een vak, cijfers 1 tot 5 vullen het in</source>
        <translation>Pfeile wählen eine Zelle, Ziffern 1 bis 5 tragen sie ein</translation>
    </message>
    <message>
        <source>de opties in de vakken tonen</source>
        <translation>die Kandidaten in den Zellen zeigen</translation>
    </message>
    <message>
        <source>fouten meteen tonen</source>
        <translation>Fehler sofort zeigen</translation>
    </message>
    <message>
        <source>wissen</source>
        <translation>leeren</translation>
    </message>
    <message>
        <source>het bord leegmaken</source>
        <translation>das Spielfeld leeren</translation>
    </message>
    <message>
        <source>opties herstellen</source>
        <translation>Kandidaten zurücksetzen</translation>
    </message>
    <message>
        <source>de opties in de vakken opnieuw zetten</source>
        <translation>die Kandidaten in den Zellen neu setzen</translation>
    </message>
    <message>
        <source>een aanwijzing vragen</source>
        <translation>um einen Tipp bitten</translation>
    </message>
    <message>
        <source>STORE</source>
        <translation>MERKEN</translation>
    </message>
    <message>
        <source>de stand bewaren om later naar terug te gaan</source>
        <translation>den Stand merken, um später dorthin zurückzukehren</translation>
    </message>
    <message>
        <source>RELOAD</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>terug naar de laatst bewaarde stand</source>
        <translation>zurück zum zuletzt gemerkten Stand</translation>
    </message>
    <message>
        <source>website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>naar de website</source>
        <translation>zur Website</translation>
    </message>
    <message>
        <source>versie</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>breder</source>
        <translation>breiter</translation>
    </message>
    <message>
        <source>een kolom erbij</source>
        <translation>eine Spalte mehr</translation>
    </message>
    <message>
        <source>smaller</source>
        <translation>schmaler</translation>
    </message>
    <message>
        <source>een kolom eraf</source>
        <translation>eine Spalte weniger</translation>
    </message>
    <message>
        <source>hoger</source>
        <translation>höher</translation>
    </message>
    <message>
        <source>een rij erbij</source>
        <translation>eine Zeile mehr</translation>
    </message>
    <message>
        <source>lager</source>
        <translation>niedriger</translation>
    </message>
    <message>
        <source>een rij eraf</source>
        <translation>eine Zeile weniger</translation>
    </message>
    <message>
        <source>breedte</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>aantal kolommen</source>
        <translation>Anzahl der Spalten</translation>
    </message>
    <message>
        <source>hoogte</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>aantal rijen</source>
        <translation>Anzahl der Zeilen</translation>
    </message>
    <message>
        <source>meldingen</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>gegeven</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>groep %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>leeg</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>opties %1</source>
        <translation>Kandidaten %1</translation>
    </message>
    <message>
        <source>fout</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Er is geen webbrowser gevonden om %1 te openen.</source>
        <translation>Es wurde kein Webbrowser gefunden, um %1 zu öffnen.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>öffnen</translation>
    </message>
    <message>
        <source>save</source>
        <translation>sichern</translation>
    </message>
    <message>
        <source>save game on disc</source>
        <translation>Spiel auf Platte sichern</translation>
    </message>
    <message>
        <source>open help file</source>
        <translation>Hilfedatei öffnen</translation>
    </message>
    <message>
        <source>draw new grid</source>
        <translation>neues Raster zeichnen</translation>
    </message>
    <message>
        <source>add new digits</source>
        <translation>neue Ziffern eintragen</translation>
    </message>
    <message>
        <source>play game</source>
        <translation>Spiel spielen</translation>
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
        <translation>Kandidaten der Zellen zeigen</translation>
    </message>
    <message>
        <source>show warnings</source>
        <translation>Warnungen zeigen</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>leeren</translation>
    </message>
    <message>
        <source>reset opts.</source>
        <translation>Kand. neu</translation>
    </message>
    <message>
        <source>reset options in fields</source>
        <translation>Kandidaten der Zellen zurücksetzen</translation>
    </message>
    <message>
        <source>backtracking</source>
        <translation>Backtracking</translation>
    </message>
    <message>
        <source>Afdrukken is niet mogelijk: murvel-print ontbreekt of kan niet worden geladen.</source>
        <translation>Drucken ist nicht möglich: murvel-print fehlt oder kann nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>begonnen</source>
        <translation>begonnen</translation>
    </message>
    <message>
        <source>opgelost, beste tijd %1</source>
        <translation>gelöst, beste Zeit %1</translation>
    </message>
    <message>
        <source>nieuw</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>%1, %2 bij %3, niveau %4, %5</source>
        <translation>%1, %2 mal %3, Stufe %4, %5</translation>
    </message>
    <message>
        <source>Puzzel</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Grootte</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Laatst gespeeld</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Puzzels</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Zoek op naam</source>
        <translation>Nach Namen suchen</translation>
    </message>
    <message>
        <source>Alle groottes</source>
        <translation>Alle Größen</translation>
    </message>
    <message>
        <source>Alle niveaus</source>
        <translation>Alle Stufen</translation>
    </message>
    <message>
        <source>Elke status</source>
        <translation>Jeder Status</translation>
    </message>
    <message>
        <source>opgelost</source>
        <translation>gelöst</translation>
    </message>
    <message>
        <source>Openen</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>afbeelding van %1</source>
        <translation>Bild vom %1</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>murvelmate: een hulpje voor de murvelpuzzel.
Met precies één BESTAND wordt die puzzel bij het starten geopend.
Handleiding: %1</source>
        <translation>murvelmate: ein Helfer für das Murvel-Rätsel.
Mit genau einer DATEI wird dieses Rätsel beim Start geöffnet.
Anleitung: %1</translation>
    </message>
    <message>
        <source>BESTAND</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>het puzzelbestand dat geopend wordt</source>
        <translation>die Rätseldatei, die geöffnet wird</translation>
    </message>
    <message>
        <source>[BESTAND]</source>
        <translation>[DATEI]</translation>
    </message>
    <message>
        <source>murvelmate: onbekende optie %1</source>
        <translation>murvelmate: unbekannte Option %1</translation>
    </message>
    <message>
        <source>murvelmate: één puzzelbestand tegelijk (ook %1 gegeven)</source>
        <translation>murvelmate: eine Rätseldatei auf einmal (auch %1 angegeben)</translation>
    </message>
    <message>
        <source>gebruik: murvelmate [--help] [--version] [BESTAND]</source>
        <translation>Aufruf: murvelmate [--help] [--version] [DATEI]</translation>
    </message>
</context>
<context>
    <name>Maker</name>
    <message>
        <source>Nieuwe puzzel</source>
        <translation>Neues Rätsel</translation>
    </message>
    <message>
        <source>leeg = willekeurig</source>
        <translation>leer = zufällig</translation>
    </message>
    <message>
        <source>Maken</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Kolommen:</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>Rijen:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>Niveau:</source>
        <translation>Stufe:</translation>
    </message>
    <message>
        <source>Zaad:</source>
        <translation>Startwert:</translation>
    </message>
    <message>
        <source>&amp;Nieuwe puzzel…</source>
        <translation>&amp;Neues Rätsel…</translation>
    </message>
    <message>
        <source>&amp;Moeilijkheid</source>
        <translation>&amp;Schwierigkeit</translation>
    </message>
    <message>
        <source>Puzzel maken…</source>
        <translation>Rätsel wird erstellt…</translation>
    </message>
    <message>
        <source>Puzzel van de &amp;dag</source>
        <translation>Rätsel des &amp;Tages</translation>
    </message>
    <message>
        <source>Puzzel van de dag %1</source>
        <translation>Rätsel des Tages %1</translation>
    </message>
    <message>
        <source>Puzzel maken… poging %1, %2 s</source>
        <translation>Rätsel wird erstellt… Versuch %1, %2 s</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>teken lijnen</source>
        <translation>Linien zeichnen</translation>
    </message>
    <message>
        <source>cijfers toevoegen</source>
        <translation>Ziffern eintragen</translation>
    </message>
    <message>
        <source>zoek oplossing..</source>
        <translation>Lösung suchen..</translation>
    </message>
    <message>
        <source>fout: teveel groepen</source>
        <translation>Fehler: zu viele Gruppen</translation>
    </message>
    <message>
        <source>fout: groep &gt; 5</source>
        <translation>Fehler: Gruppe &gt; 5</translation>
    </message>
    <message>
        <source>geen opties in veld %1</source>
        <translation>keine Kandidaten in Zelle %1</translation>
    </message>
    <message>
        <source>geen opties in veld </source>
        <translation>keine Kandidaten in Zelle </translation>
    </message>
    <message>
        <source>optie %1 mist in groep %2</source>
        <translation>Kandidat %1 fehlt in Gruppe %2</translation>
    </message>
    <message>
        <source>optie %1 mist in groep </source>
        <translation>Kandidat %1 fehlt in Gruppe </translation>
    </message>
    <message>
        <source>backup limit reached</source>
        <translation>Sicherungsgrenze erreicht</translation>
    </message>
    <message>
        <source>stored level %1</source>
        <translation>Stand %1 gemerkt</translation>
    </message>
    <message>
        <source>out of backup</source>
        <translation>keine Sicherung mehr</translation>
    </message>
    <message>
        <source>cel met 1 optie: %1  klik HINT of &lt;enter&gt; om cijfer in te vullen</source>
        <translation>Zelle mit 1 Kandidaten: %1  TIPP klicken oder &lt;Enter&gt; drücken, um die Ziffer einzutragen</translation>
    </message>
    <message>
        <source>enige cel voor optie %1 klik HINT of &lt;enter&gt; om cijfer in te vullen</source>
        <translation>einzige Zelle für Kandidat %1 TIPP klicken oder &lt;Enter&gt; drücken, um die Ziffer einzutragen</translation>
    </message>
    <message>
        <source>selecteer OPTIES voor meer hulp</source>
        <translation>KAND. wählen für mehr Hilfe</translation>
    </message>
    <message>
        <source>blok optie killer:...klik HINT of &lt;enter&gt; om rode opties te verwijderen</source>
        <translation>Block-Kandidatenkiller:...TIPP klicken oder &lt;Enter&gt; drücken, um die roten Kandidaten zu streichen</translation>
    </message>
    <message>
        <source>interne blok opties:...klik HINT of &lt;enter&gt; om rode opties te verwijderen</source>
        <translation>innere Block-Kandidaten:...TIPP klicken oder &lt;Enter&gt; drücken, um die roten Kandidaten zu streichen</translation>
    </message>
    <message>
        <source>groepOpties:...klik HINT of &lt;enter&gt; om rode opties te verwijderen</source>
        <translation>Gruppenkandidaten:...TIPP klicken oder &lt;Enter&gt; drücken, um die roten Kandidaten zu streichen</translation>
    </message>
    <message>
        <source>geen hints gevonden</source>
        <translation>keine Tipps gefunden</translation>
    </message>
    <message>
        <source>Puzzel is opgelost. gefeliciteerd !</source>
        <translation>Rätsel gelöst. Glückwunsch!</translation>
    </message>
    <message>
        <source>Puzzel is opgelost.  (%1 hints)</source>
        <translation>Rätsel gelöst.  (%1 Tipps)</translation>
    </message>
    <message>
        <source>precies één oplossing</source>
        <translation>genau eine Lösung</translation>
    </message>
    <message>
        <source>meer dan één oplossing</source>
        <translation>mehr als eine Lösung</translation>
    </message>
    <message>
        <source>geen oplossing</source>
        <translation>keine Lösung</translation>
    </message>
    <message>
        <source>alle ingevulde cijfers kloppen</source>
        <translation>alle eingetragenen Ziffern stimmen</translation>
    </message>
    <message>
        <source>de groepen zijn nog niet gevormd</source>
        <translation>die Gruppen sind noch nicht gebildet</translation>
    </message>
    <message>
        <source>kan alleen tijdens het oplossen</source>
        <translation>geht nur beim Lösen</translation>
    </message>
    <message>
        <source>kan niet: %1</source>
        <translation>geht nicht: %1</translation>
    </message>
    <message>
        <source>1 ingevuld cijfer klopt niet</source>
        <translation>1 eingetragene Ziffer stimmt nicht</translation>
    </message>
    <message>
        <source>%1 ingevulde cijfers kloppen niet</source>
        <translation>%1 eingetragene Ziffern stimmen nicht</translation>
    </message>
    <message>
        <source>eenvoudig</source>
        <translation>leicht</translation>
    </message>
    <message>
        <source>gemiddeld</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>moeilijk</source>
        <translation>schwer</translation>
    </message>
    <message>
        <source>zeer moeilijk</source>
        <translation>sehr schwer</translation>
    </message>
    <message>
        <source>ongeldig</source>
        <translation>ungültig</translation>
    </message>
    <message>
        <source>moeilijkheid: ongeldig, geen oplossing</source>
        <translation>Schwierigkeit: ungültig, keine Lösung</translation>
    </message>
    <message>
        <source>moeilijkheid: ongeldig, meer dan één oplossing</source>
        <translation>Schwierigkeit: ungültig, mehr als eine Lösung</translation>
    </message>
    <message>
        <source>moeilijkheid: %1 %2, %3 hints (per soort: %4)</source>
        <translation>Schwierigkeit: %1 %2, %3 Tipps (je Art: %4)</translation>
    </message>
    <message>
        <source>moeilijkheid: eerst de groepen vormen</source>
        <translation>Schwierigkeit: zuerst die Gruppen bilden</translation>
    </message>
    <message>
        <source>geen puzzel van niveau %1 (%2) op %3 x %4 gevonden na %5 pogingen</source>
        <translation>kein Rätsel der Stufe %1 (%2) auf %3 x %4 nach %5 Versuchen gefunden</translation>
    </message>
    <message>
        <source>file niet gevonden</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>foute filename</source>
        <translation>falscher Dateiname</translation>
    </message>
    <message>
        <source>leesfout</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>foute file ID</source>
        <translation>falsche Datei-ID</translation>
    </message>
    <message>
        <source>puzzle opgeslagen</source>
        <translation>Rätsel gespeichert</translation>
    </message>
    <message>
        <source>puzzel niet opgeslagen</source>
        <translation>Rätsel nicht gespeichert</translation>
    </message>
    <message>
        <source>schrijffout</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>te groot voor een puzzel</source>
        <translation>zu groß für ein Rätsel</translation>
    </message>
    <message>
        <source>importeren mislukt: %1</source>
        <translation>Import fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>plakken mislukt: %1</source>
        <translation>Einfügen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>exporteren mislukt: %1</source>
        <translation>Export fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>geëxporteerd naar %1</source>
        <translation>exportiert nach %1</translation>
    </message>
    <message>
        <source>afdruk opgeslagen in %1</source>
        <translation>Druck gespeichert in %1</translation>
    </message>
    <message>
        <source>regel %1, kolom %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>regel %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>regel %1, kolom %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>breedte verwacht, zoals 9x9</source>
        <translation>Breite erwartet, wie in 9x9</translation>
    </message>
    <message>
        <source>hoogte verwacht, zoals 9x9</source>
        <translation>Höhe erwartet, wie in 9x9</translation>
    </message>
    <message>
        <source>breedte %1 buiten 4..15</source>
        <translation>Breite %1 außerhalb von 4..15</translation>
    </message>
    <message>
        <source>hoogte %1 buiten 4..15</source>
        <translation>Höhe %1 außerhalb von 4..15</translation>
    </message>
    <message>
        <source>&apos;x&apos; verwacht tussen breedte en hoogte</source>
        <translation>&apos;x&apos; zwischen Breite und Höhe erwartet</translation>
    </message>
    <message>
        <source>onbekende modus %1 (lines, digits, search, solved)</source>
        <translation>unbekannter Modus %1 (lines, digits, search, solved)</translation>
    </message>
    <message>
        <source>tekst na de modus</source>
        <translation>Text nach dem Modus</translation>
    </message>
    <message>
        <source>1 veld</source>
        <translation>1 Zelle</translation>
    </message>
    <message>
        <source>%1 velden</source>
        <translation>%1 Zellen</translation>
    </message>
    <message>
        <source>label met een teken buiten ASCII</source>
        <translation>Bezeichnung mit einem Zeichen außerhalb von ASCII</translation>
    </message>
    <message>
        <source>rij te lang: meer dan %1</source>
        <translation>Zeile zu lang: mehr als %1</translation>
    </message>
    <message>
        <source>rij te kort: %1, %2 verwacht</source>
        <translation>Zeile zu kurz: %1, %2 erwartet</translation>
    </message>
    <message>
        <source>cijfer %1 buiten 1..5</source>
        <translation>Ziffer %1 außerhalb von 1..5</translation>
    </message>
    <message>
        <source>&apos;*&apos; zonder cijfer ervoor</source>
        <translation>&apos;*&apos; ohne Ziffer davor</translation>
    </message>
    <message>
        <source>onbekend teken %1</source>
        <translation>unbekanntes Zeichen %1</translation>
    </message>
    <message>
        <source>teken buiten ASCII</source>
        <translation>Zeichen außerhalb von ASCII</translation>
    </message>
    <message>
        <source>geen puzzel: grootte verwacht, zoals 9x9</source>
        <translation>kein Rätsel: Größe erwartet, wie in 9x9</translation>
    </message>
    <message>
        <source>te weinig rijen met groepen: %1 van %2</source>
        <translation>zu wenige Zeilen mit Gruppen: %1 von %2</translation>
    </message>
    <message>
        <source>te weinig rijen met cijfers: %1 van %2</source>
        <translation>zu wenige Zeilen mit Ziffern: %1 von %2</translation>
    </message>
    <message>
        <source>tekst na het bord</source>
        <translation>Text nach dem Spielfeld</translation>
    </message>
    <message>
        <source>cijfers horen niet bij modus lines</source>
        <translation>Ziffern gehören nicht zum Modus lines</translation>
    </message>
    <message>
        <source>ingevuld cijfer (*) hoort niet bij modus digits</source>
        <translation>eingetragene Ziffer (*) gehört nicht zum Modus digits</translation>
    </message>
    <message>
        <source>leeg veld in modus solved</source>
        <translation>leere Zelle im Modus solved</translation>
    </message>
    <message>
        <source>meer dan 100 groepen</source>
        <translation>mehr als 100 Gruppen</translation>
    </message>
    <message>
        <source>groep %1 heeft %2, hoogstens 5</source>
        <translation>Gruppe %1 hat %2, höchstens 5</translation>
    </message>
    <message>
        <source>cijfer %1 te groot voor een groep van %2</source>
        <translation>Ziffer %1 zu groß für eine Gruppe von %2</translation>
    </message>
    <message>
        <source>cijfer %1 staat al in deze groep, op %2</source>
        <translation>Ziffer %1 steht schon in dieser Gruppe, auf %2</translation>
    </message>
    <message>
        <source>cijfer %1 raakt dezelfde op %2</source>
        <translation>Ziffer %1 berührt dieselbe auf %2</translation>
    </message>
    <message>
        <source>plaats puzzel</source>
        <translation>Rätsel platzieren</translation>
    </message>
    <message>
        <source>pagina is vol</source>
        <translation>Seite ist voll</translation>
    </message>
    <message>
        <source>selecteer printer</source>
        <translation>Drucker wählen</translation>
    </message>
    <message>
        <source>pagina te smal</source>
        <translation>Seite zu schmal</translation>
    </message>
    <message>
        <source>niet afgedrukt</source>
        <translation>nicht gedruckt</translation>
    </message>
    <message>
        <source>verzonden</source>
        <translation>gesendet</translation>
    </message>
    <message>
        <source>printen mislukt</source>
        <translation>Drucken fehlgeschlagen</translation>
    </message>
    <message>
        <source>oplossing getoond</source>
        <translation>Lösung gezeigt</translation>
    </message>
    <message>
        <source>geen hints gevonden: deze puzzel heeft meer dan één oplossing</source>
        <translation>keine Tipps gefunden: dieses Rätsel hat mehr als eine Lösung</translation>
    </message>
    <message>
        <source>proberen</source>
        <translation>Probieren</translation>
    </message>
    <message>
        <source>%1 en %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>groep %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>%1 staat in buurcel %2</source>
        <translation>%1 steht in der Nachbarzelle %2</translation>
    </message>
    <message>
        <source>%1 staat al in de groep (%2)</source>
        <translation>%1 steht schon in der Gruppe (%2)</translation>
    </message>
    <message>
        <source>%1 is als optie weggestreept</source>
        <translation>%1 ist als Kandidat gestrichen</translation>
    </message>
    <message>
        <source>%1 zijn als optie weggestreept</source>
        <translation>%1 sind als Kandidaten gestrichen</translation>
    </message>
    <message>
        <source>%1 kan alleen nog %2 zijn: het is een groep van één cel.</source>
        <translation>%1 kann nur noch %2 sein: es ist eine Gruppe aus einer Zelle.</translation>
    </message>
    <message>
        <source>%1 kan alleen nog %2 zijn.</source>
        <translation>%1 kann nur noch %2 sein.</translation>
    </message>
    <message>
        <source>%1 kan alleen nog %2 zijn: %3.</source>
        <translation>%1 kann nur noch %2 sein: %3.</translation>
    </message>
    <message>
        <source>%1 raakt de %2 in %3</source>
        <translation>%1 berührt die %2 in %3</translation>
    </message>
    <message>
        <source>%1 heeft %2 niet meer als optie</source>
        <translation>%1 hat %2 nicht mehr als Kandidaten</translation>
    </message>
    <message>
        <source>%1 hebben %2 niet meer als optie</source>
        <translation>%1 haben %2 nicht mehr als Kandidaten</translation>
    </message>
    <message>
        <source>In %1 kan %2 alleen nog in %3.</source>
        <translation>In %1 kann %2 nur noch in %3 stehen.</translation>
    </message>
    <message>
        <source>In %1 kan %2 alleen nog in %3: %4.</source>
        <translation>In %1 kann %2 nur noch in %3 stehen: %4.</translation>
    </message>
    <message>
        <source>%1 kan daar alleen nog in %2</source>
        <translation>%1 kann dort nur noch in %2 stehen</translation>
    </message>
    <message>
        <source>%1 raakt elke cel van %2 waar het cijfer nog kan staan: %3. Een van die cellen krijgt het cijfer, dus %1 kan geen %4 zijn.</source>
        <translation>%1 berührt jede Zelle von %2, in der die Ziffer noch stehen kann: %3. Eine dieser Zellen bekommt die Ziffer, also kann %1 keine %4 sein.</translation>
    </message>
    <message>
        <source>%1 verliest %2</source>
        <translation>%1 verliert %2</translation>
    </message>
    <message>
        <source>In %1 kunnen %2 samen alleen %3 zijn, dus die cijfers staan daar en nergens anders in de groep: %4.</source>
        <translation>In %1 können %2 zusammen nur %3 sein, also stehen diese Ziffern dort und nirgends sonst in der Gruppe: %4.</translation>
    </message>
    <message>
        <source>%1 kan daar alleen in %2</source>
        <translation>%1 kann dort nur in %2 stehen</translation>
    </message>
    <message>
        <source>%1 raken elkaar of delen een groep, dus hebben ze verschillende cijfers; samen kunnen ze alleen %2 zijn, zodat elk van die cijfers er precies één keer in staat. %3, en %4 raakt die cellen of deelt er de groep mee. Dus %4 kan geen %5 zijn.</source>
        <translation>%1 berühren sich oder teilen eine Gruppe, also haben sie verschiedene Ziffern; zusammen können sie nur %2 sein, sodass jede dieser Ziffern genau einmal darin steht. %3, und %4 berührt diese Zellen oder teilt ihre Gruppe. Also kann %4 keine %5 sein.</translation>
    </message>
    <message>
        <source>Stel dat %1 %2 is: dan loopt elke verdere keuze vast, maar dat blijkt pas na alles doorzoeken, niet uit een korte redenering. De puzzel heeft één oplossing, en daarin is %1 geen %2.</source>
        <translation>Angenommen, %1 ist %2: dann läuft jede weitere Wahl fest, aber das zeigt sich erst nach vollständigem Durchsuchen, nicht aus einer kurzen Überlegung. Das Rätsel hat eine Lösung, und darin ist %1 keine %2.</translation>
    </message>
    <message>
        <source>%1 = %2 (enige plek voor %2 in %3)</source>
        <translation>%1 = %2 (einziger Platz für %2 in %3)</translation>
    </message>
    <message>
        <source>%1 = %2 (enige optie)</source>
        <translation>%1 = %2 (einziger Kandidat)</translation>
    </message>
    <message>
        <source>Stel dat %1 %2 is. Dan heeft %3 geen enkele optie meer. Dat kan niet, dus %1 is geen %2.</source>
        <translation>Angenommen, %1 ist %2. Dann hat %3 keinen Kandidaten mehr. Das geht nicht, also ist %1 keine %2.</translation>
    </message>
    <message>
        <source>Stel dat %1 %2 is. Dan kan %3 nergens meer in %4. Dat kan niet, dus %1 is geen %2.</source>
        <translation>Angenommen, %1 ist %2. Dann kann %3 nirgends mehr in %4 stehen. Das geht nicht, also ist %1 keine %2.</translation>
    </message>
    <message>
        <source>Stel dat %1 %2 is. Dan volgt: %3. Dan heeft %4 geen enkele optie meer. Dat kan niet, dus %1 is geen %2.</source>
        <translation>Angenommen, %1 ist %2. Dann folgt: %3. Dann hat %4 keinen Kandidaten mehr. Das geht nicht, also ist %1 keine %2.</translation>
    </message>
    <message>
        <source>Stel dat %1 %2 is. Dan volgt: %3. Dan kan %4 nergens meer in %5. Dat kan niet, dus %1 is geen %2.</source>
        <translation>Angenommen, %1 ist %2. Dann folgt: %3. Dann kann %4 nirgends mehr in %5 stehen. Das geht nicht, also ist %1 keine %2.</translation>
    </message>
    <message>
        <source>schrijffout: geen gewoon bestand</source>
        <translation>Schreibfehler: keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>standaarduitvoer: schrijffout</source>
        <translation>Standardausgabe: Schreibfehler</translation>
    </message>
    <message>
        <source>ingelezen: %1 x %2, %3 groepen, %4 cijfers</source>
        <translation>eingelesen: %1 x %2, %3 Gruppen, %4 Ziffern</translation>
    </message>
    <message>
        <source>ingelezen: %1 x %2, %3 groepen, %4 cijfers; %5 cellen onzeker</source>
        <translation>eingelesen: %1 x %2, %3 Gruppen, %4 Ziffern; %5 Zellen unsicher</translation>
    </message>
    <message>
        <source>ingelezen: %1 x %2, %3, %4</source>
        <translation>eingelesen: %1 x %2, %3, %4</translation>
    </message>
    <message>
        <source>ingelezen: %1 x %2, %3, %4; %5</source>
        <translation>eingelesen: %1 x %2, %3, %4; %5</translation>
    </message>
    <message>
        <source>%1 groep</source>
        <translation>%1 Gruppe</translation>
    </message>
    <message>
        <source>%1 groepen</source>
        <translation>%1 Gruppen</translation>
    </message>
    <message>
        <source>%1 cijfers</source>
        <translation>%1 Ziffern</translation>
    </message>
    <message>
        <source>%1 cellen onzeker</source>
        <translation>%1 Zellen unsicher</translation>
    </message>
    <message>
        <source>%1 cijfer</source>
        <translation>%1 Ziffer</translation>
    </message>
    <message>
        <source>%1 cel onzeker</source>
        <translation>%1 Zelle unsicher</translation>
    </message>
    <message>
        <source>onzeker: %1</source>
        <translation>unsicher: %1</translation>
    </message>
    <message>
        <source>leeg bestand</source>
        <translation>leere Datei</translation>
    </message>
    <message>
        <source>lege afbeelding</source>
        <translation>leeres Bild</translation>
    </message>
    <message>
        <source>afbeelding te groot: meer dan 50 megapixels</source>
        <translation>Bild zu groß: mehr als 50 Megapixel</translation>
    </message>
    <message>
        <source>geen afbeelding die gelezen kan worden (PNG of JPEG)</source>
        <translation>kein lesbares Bild (PNG oder JPEG)</translation>
    </message>
    <message>
        <source>geen afbeelding die gelezen kan worden</source>
        <translation>kein lesbares Bild</translation>
    </message>
    <message>
        <source>geen puzzel gevonden in de afbeelding</source>
        <translation>kein Rätsel im Bild gefunden</translation>
    </message>
    <message>
        <source>bord van %1 x %2 cellen gevonden; kolommen en rijen moeten 4 tot 15 zijn</source>
        <translation>Spielfeld mit %1 x %2 Zellen gefunden; Spalten und Zeilen müssen 4 bis 15 sein</translation>
    </message>
    <message>
        <source>groep van %1 cellen bij %2, hoogstens 5</source>
        <translation>Gruppe aus %1 Zellen bei %2, höchstens 5</translation>
    </message>
    <message>
        <source>cijfer %1 op %2 te groot voor een groep van %3 cellen</source>
        <translation>Ziffer %1 auf %2 zu groß für eine Gruppe aus %3 Zellen</translation>
    </message>
    <message>
        <source>cijfer %1 op %2 te groot voor een groep van 1 cel</source>
        <translation>Ziffer %1 auf %2 zu groß für eine Gruppe aus 1 Zelle</translation>
    </message>
    <message>
        <source>meer groepen dan een puzzel kan hebben</source>
        <translation>mehr Gruppen, als ein Rätsel haben kann</translation>
    </message>
    <message>
        <source>afbeelding lezen…</source>
        <translation>Bild wird gelesen…</translation>
    </message>
    <message>
        <source>afbeelding te groot</source>
        <translation>Bild zu groß</translation>
    </message>
    <message>
        <source>%1 kan niet in %2: dat is een gegeven cijfer</source>
        <translation>%1 kann nicht in %2: das ist eine Vorgabe</translation>
    </message>
    <message>
        <source>%1 kan niet in %2: daar staat al een %3</source>
        <translation>%1 kann nicht in %2: dort steht schon eine %3</translation>
    </message>
    <message>
        <source>%1 kan niet in %2: de groep heeft maar %3 cellen</source>
        <translation>%1 kann nicht in %2: die Gruppe hat nur %3 Zellen</translation>
    </message>
    <message>
        <source>%1 kan niet in %2: de groep heeft maar 1 cel</source>
        <translation>%1 kann nicht in %2: die Gruppe hat nur 1 Zelle</translation>
    </message>
    <message>
        <source>%1 kan niet in %2: %3 heeft al een %1</source>
        <translation>%1 kann nicht in %2: %3 hat schon eine %1</translation>
    </message>
    <message>
        <source>%1 kan niet in %2: die optie is weggestreept</source>
        <translation>%1 kann nicht in %2: dieser Kandidat ist gestrichen</translation>
    </message>
    <message>
        <source>geen puzzel van de dag gevonden</source>
        <translation>kein Rätsel des Tages gefunden</translation>
    </message>
    <message>
        <source>het gelezen bord heeft geen oplossing</source>
        <translation>das gelesene Brett hat keine Lösung</translation>
    </message>
    <message>
        <source>cel met 1 optie: %1</source>
        <translation>Zelle mit 1 Option: %1</translation>
    </message>
    <message>
        <source>enige cel voor optie %1</source>
        <translation>einzige Zelle für Option %1</translation>
    </message>
    <message>
        <source>blok optie killer:...</source>
        <translation>Blockoptionen-Killer:...</translation>
    </message>
    <message>
        <source>interne blok opties:...</source>
        <translation>interne Blockoptionen:...</translation>
    </message>
    <message>
        <source>groepOpties:...</source>
        <translation>Gruppenoptionen:...</translation>
    </message>
    <message>
        <source>buur opties:...</source>
        <translation>berührende Menge:...</translation>
    </message>
    <message>
        <source>proberen:...</source>
        <translation>Probieren:...</translation>
    </message>
    <message>
        <source>bedoelt u %1?</source>
        <translation>meinten Sie %1?</translation>
    </message>
    <message>
        <source>groep van %1 bij %2</source>
        <translation>Gruppe von %1 bei %2</translation>
    </message>
    <message>
        <source>%1 in %2 past niet in een groep van %3</source>
        <translation>%1 in %2 passt nicht in eine Gruppe von %3</translation>
    </message>
    <message>
        <source>%1 in %2 raakt de %1 in %3</source>
        <translation>%1 in %2 berührt die %1 in %3</translation>
    </message>
    <message>
        <source>%1 in %2 staat al in de groep, in %3</source>
        <translation>%1 in %2 steht schon in der Gruppe, in %3</translation>
    </message>
    <message>
        <source>precies één oplossing · niveau %1 (%2)</source>
        <translation>genau eine Lösung · Stufe %1 (%2)</translation>
    </message>
    <message>
        <source>nog onbeslist: te veel mogelijkheden</source>
        <translation>noch offen: zu viele Möglichkeiten</translation>
    </message>
    <message>
        <source>cel met 1 optie</source>
        <translation>Zelle mit 1 Option</translation>
    </message>
    <message>
        <source>enige cel voor optie</source>
        <translation>einzige Zelle für Option</translation>
    </message>
    <message>
        <source>blok optie killer</source>
        <translation>Block-Optionskiller</translation>
    </message>
    <message>
        <source>interne blok opties</source>
        <translation>interne Blockoptionen</translation>
    </message>
    <message>
        <source>groepOpties</source>
        <translation>Gruppenoptionen</translation>
    </message>
    <message>
        <source>buur opties</source>
        <translation>Nachbaroptionen</translation>
    </message>
    <message>
        <source>geen puzzel: elke groep in de afbeelding is één cel</source>
        <translation>kein Rätsel: jede Gruppe im Bild ist eine einzelne Zelle</translation>
    </message>
    <message>
        <source>geen puzzel: wat in de afbeelding staat heeft geen oplossing</source>
        <translation>kein Rätsel: was das Bild zeigt, hat keine Lösung</translation>
    </message>
    <message>
        <source>onleesbaar antwoord van de afbeeldinglezer</source>
        <translation>unlesbare Antwort des Bildlesers</translation>
    </message>
    <message>
        <source>de afbeeldinglezer murvel-read ontbreekt of start niet</source>
        <translation>der Bildleser murvel-read fehlt oder startet nicht</translation>
    </message>
    <message>
        <source>de afbeeldinglezer is vastgelopen</source>
        <translation>der Bildleser ist abgestürzt</translation>
    </message>
    <message>
        <source>de afbeeldinglezer had te veel tijd nodig</source>
        <translation>dem Bildleser ging die Zeit aus</translation>
    </message>
    <message>
        <source>de afbeeldinglezer had te veel geheugen nodig</source>
        <translation>dem Bildleser ging der Speicher aus</translation>
    </message>
    <message>
        <source>afbeelding lezen afgebroken</source>
        <translation>Bildlesen abgebrochen</translation>
    </message>
    <message>
        <source>code klopt niet: teken %1</source>
        <translation>Code stimmt nicht: Zeichen %1</translation>
    </message>
    <message>
        <source>code klopt niet: te kort</source>
        <translation>Code stimmt nicht: zu kurz</translation>
    </message>
    <message>
        <source>code klopt niet</source>
        <translation>Code stimmt nicht</translation>
    </message>
    <message>
        <source>geen puzzelcode: begint niet met MV1-</source>
        <translation>kein Rätselcode: beginnt nicht mit MV1-</translation>
    </message>
    <message>
        <source>puzzelcode van een nieuwere versie</source>
        <translation>Rätselcode einer neueren Version</translation>
    </message>
    <message>
        <source>geen code: eerst de groepen vormen</source>
        <translation>kein Code: zuerst die Gruppen bilden</translation>
    </message>
    <message>
        <source>een afbeelding, geen puzzel</source>
        <translation>ein Bild, kein Rätsel</translation>
    </message>
    <message>
        <source>code gekopieerd: %1</source>
        <translation>Code kopiert: %1</translation>
    </message>
    <message>
        <source>kan alleen bij het invoeren van cijfers</source>
        <translation>nur bei der Eingabe der Ziffern</translation>
    </message>
    <message>
        <source>gegeven %1 in %2</source>
        <translation>Vorgabe %1 in %2</translation>
    </message>
    <message>
        <source>overbodig: %1</source>
        <translation>überflüssig: %1</translation>
    </message>
    <message>
        <source>geen overbodige cijfers</source>
        <translation>keine überflüssigen Ziffern</translation>
    </message>
    <message>
        <source>1 cijfer weggehaald</source>
        <translation>1 Ziffer entfernt</translation>
    </message>
    <message>
        <source>%1 cijfers weggehaald</source>
        <translation>%1 Ziffern entfernt</translation>
    </message>
    <message>
        <source>afbeelding niet overgenomen</source>
        <translation>Bild nicht übernommen</translation>
    </message>
    <message>
        <source>eerst de groepen vormen</source>
        <translation>zuerst die Gruppen bilden</translation>
    </message>
    <message>
        <source>boekje: %1: %2</source>
        <translation>Heft: %1: %2</translation>
    </message>
    <message>
        <source>boekje geschreven: %1 (%2 puzzels)</source>
        <translation>Heft geschrieben: %1 (%2 Rätsel)</translation>
    </message>
    <message>
        <source>boekje: schrijffout</source>
        <translation>Heft: Schreibfehler</translation>
    </message>
    <message>
        <source>boekje: geen puzzels</source>
        <translation>Heft: keine Rätsel</translation>
    </message>
    <message>
        <source>boekje: geen puzzel van niveau %1 gevonden</source>
        <translation>Heft: kein Rätsel der Stufe %1 gefunden</translation>
    </message>
    <message>
        <source>boekje: %1: file niet gevonden</source>
        <translation>Heft: %1: Datei nicht gefunden</translation>
    </message>
    <message>
        <source>%1 · niveau %2 %3</source>
        <translation>%1 · Stufe %2 %3</translation>
    </message>
    <message>
        <source>%1 puzzels</source>
        <translation>%1 Rätsel</translation>
    </message>
    <message>
        <source>1 puzzel</source>
        <translation>1 Rätsel</translation>
    </message>
    <message>
        <source>oplossingen vanaf pagina %1</source>
        <translation>Lösungen ab Seite %1</translation>
    </message>
    <message>
        <source>Oplossingen</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>een oplossing; niet gezocht naar een tweede</source>
        <translation>eine Lösung; nach keiner zweiten gesucht</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>code klopt niet: te lang</source>
        <translation>Code stimmt nicht: zu lang</translation>
    </message>
    <message>
        <source>murvelmate: %1</source>
        <translation>murvelmate: %1</translation>
    </message>
    <message>
        <source>buur opties: %1 kan geen %2 zijn...klik de lamp of &lt;enter&gt; om rode opties te verwijderen</source>
        <translation>Nachbarkandidaten: %1 kann nicht %2 sein...die Lampe klicken oder &lt;Enter&gt; drücken, um die roten Kandidaten zu streichen</translation>
    </message>
    <message>
        <source>proberen: %1 kan geen %2 zijn...klik de lamp of &lt;enter&gt; om rode opties te verwijderen</source>
        <translation>Probieren: %1 kann nicht %2 sein...die Lampe klicken oder &lt;Enter&gt; drücken, um die roten Kandidaten zu streichen</translation>
    </message>
    <message>
        <source>%1 heeft geen enkele optie meer: elk cijfer dat de groep toelaat, staat al in de groep of in een cel die %1 raakt.</source>
        <translation>%1 hat keinen Kandidaten mehr: jede Ziffer, die die Gruppe erlaubt, steht schon in der Gruppe oder in einer Zelle, die %1 berührt.</translation>
    </message>
    <message>
        <source>In %1 kan %2 nergens meer staan: geen lege cel van de groep heeft %2 nog als optie.</source>
        <translation>In %1 kann %2 nirgends mehr stehen: keine leere Zelle der Gruppe hat %2 noch als Kandidaten.</translation>
    </message>
</context>
<context>
    <name>Patterns</name>
    <message>
        <source>terug naar puzzel</source>
        <translation>zurück zum Rätsel</translation>
    </message>
    <message>
        <source>murvel scan pattern viewer</source>
        <translation>Murvel-Suchmuster-Betrachter</translation>
    </message>
    <message>
        <source>groupSize</source>
        <translation>Gruppengröße</translation>
    </message>
    <message>
        <source>patternNr</source>
        <translation>MusterNr</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>zurück</translation>
    </message>
    <message>
        <source>left top = (-3,-3)</source>
        <translation>links oben = (-3,-3)</translation>
    </message>
    <message>
        <source>group cell</source>
        <translation>Gruppenzelle</translation>
    </message>
    <message>
        <source>test cell</source>
        <translation>Testzelle</translation>
    </message>
</context>
<context>
    <name>PlaySession</name>
    <message>
        <source>De oplossingen in %1 konden niet worden gelezen: het bestand is beschadigd en staat nu opzij als %2.</source>
        <translation>Die Lösungen in %1 konnten nicht gelesen werden: Die Datei ist beschädigt und wurde als %2 beiseitegelegt.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>terug naar puzzel</source>
        <translation>zurück zum Rätsel</translation>
    </message>
    <message>
        <source>printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>selecteren</source>
        <translation>wählen</translation>
    </message>
    <message>
        <source>pagina</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>breedte</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>hoogte</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>puzzel</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>afdrukken</source>
        <translation>drucken</translation>
    </message>
    <message>
        <source>alles wissen</source>
        <translation>alles löschen</translation>
    </message>
    <message>
        <source>print </source>
        <translation>drucken </translation>
    </message>
    <message>
        <source>print options</source>
        <translation>Kandidaten drucken</translation>
    </message>
</context>
<context>
    <name>PuzzleCommands</name>
    <message>
        <source>Waarom?</source>
        <translation>Warum?</translation>
    </message>
    <message>
        <source>&amp;Diepe hints</source>
        <translation>&amp;Tiefe Tipps</translation>
    </message>
    <message>
        <source>&amp;Waarom?</source>
        <translation>&amp;Warum?</translation>
    </message>
    <message>
        <source>&amp;Statistieken…</source>
        <translation>&amp;Statistik…</translation>
    </message>
    <message>
        <source>Er is geen hint: klik de lamp of &lt;enter&gt; om er een te vragen.</source>
        <translation>Es gibt keinen Tipp: die Lampe klicken oder &lt;Enter&gt; drücken, um einen zu erfragen.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt Versionsinformation an.</translation>
    </message>
</context>
<context>
    <name>ReadingCheck</name>
    <message>
        <source>Gelezen bord</source>
        <translation>Gelesenes Spielfeld</translation>
    </message>
    <message>
        <source>%1: leeg</source>
        <translation>%1: leer</translation>
    </message>
    <message>
        <source>%1: %2 met potlood</source>
        <translation>%1: %2 mit Bleistift</translation>
    </message>
    <message>
        <source>%1: %2 gedrukt</source>
        <translation>%1: %2 gedruckt</translation>
    </message>
    <message>
        <source>, onzeker</source>
        <translation>, unsicher</translation>
    </message>
    <message>
        <source>, grens rechts</source>
        <translation>, Grenze rechts</translation>
    </message>
    <message>
        <source>, grens onder</source>
        <translation>, Grenze unten</translation>
    </message>
    <message>
        <source>Gelezen afbeelding</source>
        <translation>Gelesenes Bild</translation>
    </message>
    <message>
        <source>De afbeelding met het gevonden bord en rooster; onzekere vakjes oranje.</source>
        <translation>Das Bild mit dem gefundenen Spielfeld und Raster; unsichere Zellen orange.</translation>
    </message>
    <message>
        <source>Afbeelding controleren</source>
        <translation>Bild prüfen</translation>
    </message>
    <message>
        <source>Klik een vakje en tik 1 tot 5 om het cijfer te veranderen, 0 of Delete om het te wissen. Klik een rand tussen twee vakjes (of Ctrl+pijl) om een groepsgrens te zetten of weg te halen. Oranje vakjes zijn onzeker.</source>
        <translation>Klicken Sie eine Zelle an und tippen Sie 1 bis 5, um die Ziffer zu ändern, 0 oder Entf, um sie zu löschen. Klicken Sie auf eine Kante zwischen zwei Zellen (oder Strg+Pfeil), um eine Gruppengrenze zu setzen oder zu entfernen. Orange Zellen sind unsicher.</translation>
    </message>
    <message>
        <source>Overnemen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <source>De statistieken kunnen niet worden bijgehouden: de map %1 kan niet worden gemaakt.</source>
        <translation>Die Statistik kann nicht geführt werden: der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden bijgehouden: %1 is alleen-lezen.</source>
        <translation>Die Statistik kann nicht geführt werden: %1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden bijgehouden: het SQLite-stuurprogramma van Qt ontbreekt.</source>
        <translation>Die Statistik kann nicht geführt werden: der SQLite-Treiber von Qt fehlt.</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden bijgehouden: %1</source>
        <translation>Die Statistik kann nicht geführt werden: %1</translation>
    </message>
    <message>
        <source>De statistieken kunnen nu niet worden bijgehouden: %1</source>
        <translation>Die Statistik kann jetzt nicht geführt werden: %1</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden bijgehouden: %1 komt van een nieuwere versie van murvelmate.</source>
        <translation>Die Statistik kann nicht geführt werden: %1 stammt von einer neueren Version von murvelmate.</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden bijgehouden: %1 is geen database van murvelmate en kan niet opzij worden gezet.</source>
        <translation>Die Statistik kann nicht geführt werden: %1 ist keine Datenbank von murvelmate und kann nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>De database met statistieken is bezet; wat nu wordt opgelost, wordt later bewaard.</source>
        <translation>Die Statistik-Datenbank ist belegt; was jetzt gelöst wird, wird später gespeichert.</translation>
    </message>
    <message>
        <source>De statistieken kunnen nu niet worden gelezen: %1 is bezet.</source>
        <translation>Die Statistik kann jetzt nicht gelesen werden: %1 ist belegt.</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden gelezen: %1 is beschadigd.</source>
        <translation>Die Statistik kann nicht gelesen werden: %1 ist beschädigt.</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden gelezen: %1 is de database van een ander programma.</source>
        <translation>Die Statistik kann nicht gelesen werden: %1 ist die Datenbank eines anderen Programms.</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden gelezen: %1</source>
        <translation>Die Statistik kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 is alleen-lezen: de statistieken worden getoond, maar nieuwe oplossingen worden niet bewaard.</source>
        <translation>%1 ist schreibgeschützt: die Statistik wird angezeigt, neue Lösungen werden aber nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 was beschadigd en staat nu opzij als %2; de statistieken beginnen opnieuw.</source>
        <translation>%1 war beschädigt und liegt jetzt beiseite als %2; die Statistik beginnt neu.</translation>
    </message>
    <message>
        <source>%1 is de database van een ander programma en staat nu opzij als %2; de statistieken beginnen opnieuw.</source>
        <translation>%1 ist die Datenbank eines anderen Programms und liegt jetzt beiseite als %2; die Statistik beginnt neu.</translation>
    </message>
</context>
<context>
    <name>Setter</name>
    <message>
        <source>zonder %1 blijft het niveau %2</source>
        <translation>ohne %1 bleibt die Stufe %2</translation>
    </message>
    <message>
        <source>zonder %1 wordt het lager</source>
        <translation>ohne %1 wird sie niedriger</translation>
    </message>
    <message>
        <source>zonder %1 wordt het hoger</source>
        <translation>ohne %1 wird sie höher</translation>
    </message>
    <message>
        <source>&amp;Verschil tonen</source>
        <translation>&amp;Unterschied zeigen</translation>
    </message>
    <message>
        <source>&amp;Maak uniek</source>
        <translation>&amp;Eindeutig machen</translation>
    </message>
    <message>
        <source>Over&amp;bodige cijfers</source>
        <translation>Über&amp;flüssige Ziffern</translation>
    </message>
    <message>
        <source>Overbodige cijfers &amp;weghalen</source>
        <translation>Überflüssige Ziffern &amp;entfernen</translation>
    </message>
    <message>
        <source>Oplossings&amp;pad…</source>
        <translation>Lösungs&amp;weg…</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>&amp;Controleren</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>&amp;Oplossing tonen</source>
        <translation>&amp;Lösung zeigen</translation>
    </message>
    <message>
        <source>&amp;Eén cijfer onthullen</source>
        <translation>&amp;Eine Ziffer aufdecken</translation>
    </message>
    <message>
        <source>Tekst (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>PNG-afbeelding (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>PNG-afbeelding, dubbele grootte (*.png)</source>
        <translation>PNG-Bild, doppelte Größe (*.png)</translation>
    </message>
    <message>
        <source>PDF, A4 (*.pdf)</source>
        <translation>PDF, A4 (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Importeren…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>&amp;Exporteren…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>&amp;Kopiëren</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Plakken</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Importeren</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Alle bestanden (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Exporteren</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>%1 bestaat al. Vervangen?</source>
        <translation>%1 gibt es schon. Ersetzen?</translation>
    </message>
    <message>
        <source>Vervangen</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>murvel puzzel (*.murv)</source>
        <translation>Murvel-Rätsel (*.murv)</translation>
    </message>
    <message>
        <source>Wijzigingen opslaan?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>Openen</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Opslaan als</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Afdruk opslaan als PDF</source>
        <translation>Druck als PDF speichern</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Over murvelmate</source>
        <translation>Über murvelmate</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;murvelmate&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Een hulpje voor de murvelpuzzel: groepen tekenen, cijfers invullen, oplossen met hints, bestanden en printen.&lt;/p&gt;&lt;p&gt;Licentie: %2&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;murvelmate&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Ein Helfer für das Murvel-Rätsel: Gruppen zeichnen, Ziffern eintragen, mit Tipps lösen, Dateien und Drucken.&lt;/p&gt;&lt;p&gt;Lizenz: %2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Bestand</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Openen…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Recente bestanden</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Op&amp;slaan</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Opslaan &amp;als…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Af&amp;drukken…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Afs&amp;luiten</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Be&amp;werken</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Ongedaan maken</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Opn&amp;ieuw</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Puzzel</source>
        <translation>&amp;Rätsel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Handleiding</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;Over murvelmate</source>
        <translation>Ü&amp;ber murvelmate</translation>
    </message>
    <message>
        <source>Systeem</source>
        <translation>System</translation>
    </message>
    <message>
        <source>(leeg)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>Bo&amp;rd</source>
        <translation>&amp;Spielfeld</translation>
    </message>
    <message>
        <source>&amp;Rooster tekenen</source>
        <translation>&amp;Raster zeichnen</translation>
    </message>
    <message>
        <source>&amp;Cijfers geven</source>
        <translation>&amp;Vorgaben eintragen</translation>
    </message>
    <message>
        <source>&amp;Zoeken</source>
        <translation>&amp;Lösen</translation>
    </message>
    <message>
        <source>&amp;Opties tonen</source>
        <translation>&amp;Kandidaten zeigen</translation>
    </message>
    <message>
        <source>&amp;Fouten tonen</source>
        <translation>&amp;Fehler zeigen</translation>
    </message>
    <message>
        <source>&amp;Aanwijzing</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Stand &amp;bewaren (STORE)</source>
        <translation>Stand &amp;merken (MERKEN)</translation>
    </message>
    <message>
        <source>Stand &amp;terugzetten (RELOAD)</source>
        <translation>Stand &amp;zurückholen (ZURÜCK)</translation>
    </message>
    <message>
        <source>Bord &amp;wissen (clear)</source>
        <translation>Spielfeld &amp;leeren (leeren)</translation>
    </message>
    <message>
        <source>Opties &amp;herstellen (reset opts.)</source>
        <translation>Kandidaten &amp;zurücksetzen (Kand. neu)</translation>
    </message>
    <message>
        <source>Kolom &amp;erbij</source>
        <translation>S&amp;palte mehr</translation>
    </message>
    <message>
        <source>Kolom er&amp;af</source>
        <translation>Spal&amp;te weniger</translation>
    </message>
    <message>
        <source>Rij e&amp;rbij</source>
        <translation>&amp;Zeile mehr</translation>
    </message>
    <message>
        <source>Rij era&amp;f</source>
        <translation>Zeil&amp;e weniger</translation>
    </message>
    <message>
        <source>&amp;Groepspatronen…</source>
        <translation>&amp;Gruppenmuster…</translation>
    </message>
    <message>
        <source>B&amp;eeld</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Thema</source>
        <translation>&amp;Thema</translation>
    </message>
    <message>
        <source>&amp;Klassiek</source>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>&amp;Licht</source>
        <translation>&amp;Hell</translation>
    </message>
    <message>
        <source>&amp;Donker</source>
        <translation>&amp;Dunkel</translation>
    </message>
    <message>
        <source>&amp;Hoog contrast</source>
        <translation>Hoher &amp;Kontrast</translation>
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
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>&amp;Uitzoomen</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Kleurenblind-veilig</source>
        <translation>&amp;Farbenblind-sicher</translation>
    </message>
    <message>
        <source>%1 is intussen door een ander programma gewijzigd. Toch opslaan?</source>
        <translation>%1 wurde inzwischen von einem anderen Programm geändert. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Toch opslaan</source>
        <translation>Trotzdem speichern</translation>
    </message>
    <message>
        <source>&amp;Afbeelding importeren…</source>
        <translation>&amp;Bild importieren…</translation>
    </message>
    <message>
        <source>Afbeelding importeren</source>
        <translation>Bild importieren</translation>
    </message>
    <message>
        <source>Afbeeldingen</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>&amp;Gelijke cijfers tonen</source>
        <translation>&amp;Gleiche Ziffern zeigen</translation>
    </message>
    <message>
        <source>Groep van de &amp;selectie tonen</source>
        <translation>Gruppe der &amp;Auswahl zeigen</translation>
    </message>
    <message>
        <source>&amp;Timer tonen</source>
        <translation>&amp;Uhr zeigen</translation>
    </message>
    <message>
        <source>&amp;Uitleg in de statusbalk</source>
        <translation>&amp;Erklärung in der Statusleiste</translation>
    </message>
    <message>
        <source>Sleep langs de randen om groepen te tekenen; daarna cijfers</source>
        <translation>Ziehe an den Rändern entlang, um Gruppen zu zeichnen; danach Ziffern</translation>
    </message>
    <message>
        <source>Typ cijfers in de gekozen cel; lamp of Enter geeft een hint; rechtsklik streept een optie weg</source>
        <translation>Tippen Sie Ziffern in die gewählte Zelle; Lampe oder Enter gibt einen Tipp; Rechtsklick streicht einen Kandidaten</translation>
    </message>
    <message>
        <source>Het herstelbestand %1 komt van een nieuwere versie van murvelmate en wordt niet geladen; het blijft bewaard.</source>
        <translation>Die Wiederherstellungsdatei %1 stammt von einer neueren Version von murvelmate und wird nicht geladen; sie bleibt erhalten.</translation>
    </message>
    <message>
        <source>Het herstelbestand %1 is beschadigd en wordt niet geladen; het blijft bewaard.</source>
        <translation>Die Wiederherstellungsdatei %1 ist beschädigt und wird nicht geladen; sie bleibt erhalten.</translation>
    </message>
    <message>
        <source>Dit wist alle cijfers van de puzzel. Doorgaan?</source>
        <translation>Dies entfernt alle Ziffern des Rätsels. Fortfahren?</translation>
    </message>
    <message>
        <source>Dit wist alle ingevulde cijfers van de puzzel. Doorgaan?</source>
        <translation>Dies entfernt alle eingetragenen Ziffern. Fortfahren?</translation>
    </message>
    <message>
        <source>&amp;Doorgaan</source>
        <translation>&amp;Fortfahren</translation>
    </message>
    <message>
        <source>&amp;Annuleren</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;niet meer vragen</source>
        <translation>&amp;nicht mehr fragen</translation>
    </message>
    <message>
        <source>De cijfers zijn gewist; Ctrl+Z brengt ze terug</source>
        <translation>Die Ziffern sind entfernt; Strg+Z holt sie zurück</translation>
    </message>
    <message>
        <source>Er is niet-opgeslagen werk aan %1 van %2. Herstellen?</source>
        <translation>Es gibt ungespeicherte Arbeit an %1 vom %2. Wiederherstellen?</translation>
    </message>
    <message>
        <source>Typ de gegeven cijfers; daarna %1</source>
        <translation>Geben Sie die vorgegebenen Ziffern ein; dann %1</translation>
    </message>
    <message>
        <source>Opgelost! Een nieuwe puzzel staat in het menu %1</source>
        <translation>Gelöst! Ein neues Rätsel finden Sie im Menü %1</translation>
    </message>
    <message>
        <source>een nieuwe puzzel</source>
        <translation>ein neues Rätsel</translation>
    </message>
    <message>
        <source>murvel files (%1)</source>
        <translation>Murvel-Dateien (%1)</translation>
    </message>
    <message>
        <source>Afbeelding lezen…</source>
        <translation>Bild wird gelesen…</translation>
    </message>
    <message>
        <source>&amp;Passend</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <source>&amp;Oordeel in de statusbalk</source>
        <translation>&amp;Urteil in der Statusleiste</translation>
    </message>
    <message>
        <source>&amp;Puzzels…</source>
        <translation>&amp;Rätsel…</translation>
    </message>
    <message>
        <source>U was aan %1 begonnen (%2 op de klok). Verder waar u gebleven was?</source>
        <translation>Sie hatten %1 begonnen (%2 auf der Uhr). Dort weitermachen, wo Sie aufgehört haben?</translation>
    </message>
    <message>
        <source>Verder</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Opnieuw beginnen</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Optie weg&amp;strepen</source>
        <translation>Option &amp;streichen</translation>
    </message>
    <message>
        <source>Optie %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>&amp;Opslaan</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Niet opslaan</source>
        <translation>&amp;Nicht speichern</translation>
    </message>
    <message>
        <source>De rode opties staan hier in oranje gestippelde kaders</source>
        <translation>Die roten Kandidaten stehen hier in orange gestrichelten Rahmen</translation>
    </message>
</context>
<context>
    <name>SolutionPath</name>
    <message>
        <source>Oplossingspad</source>
        <translation>Lösungsweg</translation>
    </message>
    <message>
        <source>Stappen</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Soort</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Cellen</source>
        <translation>Zellen</translation>
    </message>
    <message>
        <source>Uitleg</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>Bord voor de stap</source>
        <translation>Brett vor dem Schritt</translation>
    </message>
    <message>
        <source>&amp;Ga hierheen</source>
        <translation>&amp;Hierhin gehen</translation>
    </message>
    <message>
        <source>&amp;Kopiëren</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Sluiten</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>%1 ingevulde cijfers kloppen niet met de oplossing. Naar deze stap gaan zonder die cijfers?</source>
        <translation>%1 eingetragene Ziffern stimmen nicht mit der Lösung überein. Ohne diese Ziffern zu diesem Schritt gehen?</translation>
    </message>
    <message>
        <source>Ga hierheen</source>
        <translation>Hierhin gehen</translation>
    </message>
    <message>
        <source>Eerste foute tonen</source>
        <translation>Die erste falsche zeigen</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 stappen</source>
        <translation>%1 Schritte</translation>
    </message>
    <message>
        <source>zwaarste stap: %1</source>
        <translation>schwerster Schritt: %1</translation>
    </message>
    <message>
        <source>niveau %1 (%2)</source>
        <translation>Stufe %1 (%2)</translation>
    </message>
    <message>
        <source>%1 ingevulde cijfers kloppen niet met de oplossing; het pad begint zonder die cijfers.</source>
        <translation>%1 eingetragene Ziffern stimmen nicht mit der Lösung überein; der Weg beginnt ohne sie.</translation>
    </message>
    <message>
        <source>stap %1, %2, %3: %4</source>
        <translation>Schritt %1, %2, %3: %4</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Nog geen opgeloste puzzels.</source>
        <translation>Noch keine gelösten Rätsel.</translation>
    </message>
    <message>
        <source>Grootte</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Opgelost</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Beste</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Mediaan</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Dagen achter elkaar: %1</source>
        <translation>Tage in Folge: %1</translation>
    </message>
    <message>
        <source>Puzzels van de dag achter elkaar: %1</source>
        <translation>Rätsel des Tages in Folge: %1</translation>
    </message>
    <message>
        <source>4 weken geleden</source>
        <translation>vor 4 Wochen</translation>
    </message>
    <message>
        <source>vandaag</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>Statistieken</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden bijgehouden.</source>
        <translation>Die Statistik kann nicht geführt werden.</translation>
    </message>
    <message>
        <source>Beste tijd per dag:</source>
        <translation>Beste Zeit pro Tag:</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Oordeel over de puzzel</source>
        <translation>Urteil über das Rätsel</translation>
    </message>
    <message>
        <source>controleren…</source>
        <translation>prüfen…</translation>
    </message>
</context>
</TS>
