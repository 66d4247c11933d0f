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
        <translation>Zelle mit 1 Kandidaten: %1  klicke TIPP oder &lt;Enter&gt;, um die Ziffer einzutragen</translation>
    </message>
    <message>
        <source>enige cel voor optie %1 klik HINT of &lt;enter&gt; om cijfer in te vullen</source>
        <translation>einzige Zelle für Kandidat %1 klicke TIPP oder &lt;Enter&gt;, um die Ziffer einzutragen</translation>
    </message>
    <message>
        <source>selecteer OPTIES voor meer hulp</source>
        <translation>wähle KAND. für mehr Hilfe</translation>
    </message>
    <message>
        <source>blok optie killer:...klik HINT of &lt;enter&gt; om rode opties te verwijderen</source>
        <translation>Block-Kandidatenkiller:...klicke TIPP oder &lt;Enter&gt;, um die roten Kandidaten zu streichen</translation>
    </message>
    <message>
        <source>interne blok opties:...klik HINT of &lt;enter&gt; om rode opties te verwijderen</source>
        <translation>innere Block-Kandidaten:...klicke TIPP oder &lt;Enter&gt;, um die roten Kandidaten zu streichen</translation>
    </message>
    <message>
        <source>groepOpties:...klik HINT of &lt;enter&gt; om rode opties te verwijderen</source>
        <translation>Gruppenkandidaten:...klicke TIPP oder &lt;Enter&gt;, um die roten Kandidaten zu streichen</translation>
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
        <source>buur opties:...klik HINT of &lt;enter&gt; om rode opties te verwijderen</source>
        <translation>Nachbarkandidaten:...klicke TIPP oder &lt;Enter&gt;, um die roten Kandidaten zu streichen</translation>
    </message>
    <message>
        <source>proberen:...klik HINT of &lt;enter&gt; om rode opties te verwijderen</source>
        <translation>Probieren:...klicke TIPP oder &lt;Enter&gt;, um die roten Kandidaten zu streichen</translation>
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
        <source>Er is geen hint: klik HINT of &lt;enter&gt; om er een te vragen.</source>
        <translation>Es gibt keinen Tipp: klicke TIPP oder &lt;Enter&gt;, um einen zu bekommen.</translation>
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
        <translation>Tippe Ziffern in die gewählte Zelle; Lampe oder Enter gibt einen Tipp; Rechtsklick streicht einen Kandidaten</translation>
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
