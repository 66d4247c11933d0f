// The Dutch sources of murvel's help texts, usage errors and report labels, for lupdate. murvel writes
// them in English, as its code has them; lang::fromEnglish finds the Dutch here through the English
// catalogue and then the language in use. %1, %2 ... stand for the parts filled in.
#define QT_TRANSLATE_NOOP(context, text) text

namespace murvel::lang {

// In C++ a const array at namespace scope has internal linkage by default, so the definition alone
// would be private to this file, and a compiler could warn that it is unused or drop it. This
// declaration comes first and the definition takes its external linkage from it, so the order of
// the two matters. It gives no bound, and the table has no closing null entry, so code that sees
// only such a declaration cannot tell where the texts end.
extern const char* const cliTexts[];
// The macro yields only its second argument, so the array holds bare texts; "Cli" is there for
// lupdate, which reads the source. Adjacent literals join into one message: moving a split between
// them changes nothing, but altering any character, even a space or \n, makes a different source
// text that needs its own translation. That is why two entries may open alike, as the two for
// "persoonlijke records" do, and differ further on. Numbered parts let a translation reorder them.
// Continuation lines of "Afsluitstatus: " start with 15 spaces, the width of that word, colon and
// space.
const char* const cliTexts[] = {
    // murvel-extra's own lines.
    QT_TRANSLATE_NOOP("Cli", "de puzzels kwamen niet door"),
    QT_TRANSLATE_NOOP("Cli", "het boekje kon niet worden gemaakt"),
    QT_TRANSLATE_NOOP("Cli", "%1: onbekende opdracht; murvel start dit programma"),
    QT_TRANSLATE_NOOP("Cli", "het bord kwam niet door"),
    QT_TRANSLATE_NOOP("Cli", "de afbeelding kon niet worden gemaakt"),
    QT_TRANSLATE_NOOP("Cli", "puzzel %1: %2"),
    QT_TRANSLATE_NOOP("Cli", "een puzzelbestand beoordelen: oplossingen, niveau en weg te laten gegevens\n"
        "Drukt BESTAND: OORDEEL af. Met precies één oplossing volgen het niveau en de gegevens die één voor één\n"
        "weg kunnen terwijl de oplossing uniek blijft, elk als CEL CIJFER met het niveau zonder dat gegeven\n"
        "(blijft, lager of hoger).\n"
        "Het oordeel is dat van de statusbalk van het venster bij het invoeren van een puzzel: waarom de\n"
        "lijnen geen groepen vormen (een bestand waarvan de lijnen nog getekend worden, wordt beoordeeld op de\n"
        "groepen die ze vormen), een gegeven dat op zichzelf de regels breekt, \"geen oplossing\", \"meer dan één\n"
        "oplossing\", of \"precies één oplossing · niveau N (WOORD)\". Ingevulde cijfers tellen niet mee."),
    QT_TRANSLATE_NOOP("Cli", "alle gegevens weglaten die een puzzelbestand kan missen\n"
        "Drukt BESTAND: OORDEEL af zoals check. Met precies één oplossing gaan gegevens in leesvolgorde weg zolang\n"
        "de oplossing uniek blijft (met --keep-level: zolang ook het niveau blijft wat het was), tot er geen\n"
        "meer weg kan; drukt de cellen van de weggelaten gegevens en het niveau af en schrijft de puzzel naar\n"
        "UIT (zonder ingevulde cijfers).\n"
        "Het oordeel is dat van de statusbalk van het venster bij het invoeren van een puzzel: waarom de\n"
        "lijnen geen groepen vormen (een bestand waarvan de lijnen nog getekend worden, wordt beoordeeld op de\n"
        "groepen die ze vormen), een gegeven dat op zichzelf de regels breekt, \"geen oplossing\", \"meer dan één\n"
        "oplossing\", of \"precies één oplossing · niveau N (WOORD)\". Ingevulde cijfers tellen niet mee."),
    QT_TRANSLATE_NOOP("Cli", "Afsluitstatus: 0 precies één oplossing, 1 meer dan één, 2 geen (of een gegeven breekt de regels),\n"
        "               3 het bestand is onbruikbaar (ook lijnen die geen groepen vormen), 64 verkeerd gebruik."),
    QT_TRANSLATE_NOOP("Cli", "het puzzelbestand, geopend zoals de knop open dat doet, of - voor standaardinvoer"),
    QT_TRANSLATE_NOOP("Cli", "Afsluitstatus: 0 UIT geschreven, 1 meer dan één oplossing, 2 geen (of een gegeven breekt de regels),\n"
        "               3 het bestand is onbruikbaar (ook zolang de lijnen nog getekend worden),\n"
        "               4 UIT kan niet worden geschreven, 64 verkeerd gebruik."),
    QT_TRANSLATE_NOOP("Cli", "het niveau van de puzzel houden zoals het is"),
    QT_TRANSLATE_NOOP("Cli", "het puzzelbestand dat geschreven wordt (het verslag gaat naar standaarduitvoer)"),
    QT_TRANSLATE_NOOP("Cli", "de puzzel van de dag\n"
        "Maakt de puzzel van een dag (standaard vandaag) uit niets dan de datum, zodat elke machine voor dezelfde\n"
        "datum hetzelfde bestand maakt. Grootte en niveau volgen de weekdag: maandag 6x6 niveau 1, dinsdag 7x7\n"
        "niveau 1, woensdag 7x7 niveau 2, donderdag 8x8 niveau 2, vrijdag 8x8 niveau 3, zaterdag 9x9 niveau 3,\n"
        "zondag 9x9 niveau 4. Het bestand is klaar om op te lossen; het wordt als één regel afgedrukt: BESTAND:\n"
        "DATUM, KxR, niveau N WOORD."),
    QT_TRANSLATE_NOOP("Cli", "Afsluitstatus: 0 geschreven, 1 geen puzzel te maken, 4 het bestand kan niet worden geschreven, 64 verkeerd gebruik."),
    QT_TRANSLATE_NOOP("Cli", "de dag, als JJJJ-MM-DD (standaard vandaag)"),
    QT_TRANSLATE_NOOP("Cli", "het bestand dat geschreven wordt (standaard murvel_dag_JJJJ-MM-DD.murv hier)"),
    QT_TRANSLATE_NOOP("Cli", "een puzzelbestand als tekst of als afbeelding schrijven\n"
        "Opent BESTAND zoals de knop open dat doet en schrijft het als tekst (grootte en modus, groepslabels,\n"
        "cijfers), als PNG van het bord zoals het venster het tekent, labels inbegrepen, of als PDF met alleen\n"
        "het bord op een A4-pagina. Zonder --format volgt het formaat de extensie van UIT (.png, .pdf), anders tekst."),
    QT_TRANSLATE_NOOP("Cli", "Afsluitstatus: 0 geschreven, 3 het bestand is onbruikbaar, 4 UIT kan niet worden geschreven, 64 verkeerd gebruik."),
    QT_TRANSLATE_NOOP("Cli", "text, png of pdf"),
    QT_TRANSLATE_NOOP("Cli", "van een PNG: 1, of 2 om elke pixel als 2 x 2 te tekenen (standaard 1)"),
    QT_TRANSLATE_NOOP("Cli", "de opties van lege cellen in een afbeelding tonen"),
    QT_TRANSLATE_NOOP("Cli", "waar naartoe; - (de standaard) is standaarduitvoer"),
    QT_TRANSLATE_NOOP("Cli", "het puzzelbestand; - leest een huidige record van standaardinvoer"),
    QT_TRANSLATE_NOOP("Cli", "nieuwe puzzels maken\n"
        "Maakt puzzels van de gevraagde grootte: een willekeurige indeling in groepen, een willekeurige vulling,\n"
        "dan gegevens één voor één weg zolang de oplossing uniek blijft en de moeilijkheid binnen het gevraagde\n"
        "niveau blijft, en houdt een puzzel als zijn moeilijkheid het gevraagde niveau is (zie murvel rate --help\n"
        "voor de niveaus); anders opnieuw, tot --time om is. Elk niveau wordt vanuit elk zaad gevonden op 8x8 en\n"
        "groter, meestal binnen een seconde of twee. Zonder --level gaan gegevens weg zolang de oplossing uniek\n"
        "blijft, welk niveau dat ook geeft.\n"
        "Elke puzzel wordt in cijferinvoer geschreven als MAP/murx_<K>x<R>_L<niveau>_<zaad>.murv en als één regel\n"
        "afgedrukt: BESTAND: level N WOORD, givens G, T ms. Hetzelfde zaad maakt overal dezelfde puzzel;\n"
        "--count N maakt de zaden S tot S+N-1, op --jobs threads. Een niveau dat een grootte nauwelijks haalt\n"
        "(niveau 4 of 5 op 4x4) eindigt met een melding als de tijd om is."),
    QT_TRANSLATE_NOOP("Cli", "Afsluitstatus: 0 elke puzzel gemaakt, 1 geen puzzel van dat niveau gevonden, 4 een bestand kan niet\n"
        "               worden geschreven, 64 verkeerd gebruik."),
    QT_TRANSLATE_NOOP("Cli", "kolommen x rijen, elk 4..15, als 9x9 of 12x10"),
    QT_TRANSLATE_NOOP("Cli", "1 eenvoudig, 2 gemiddeld, 3 moeilijk, 4 zeer moeilijk, 5 proberen; standaard elk"),
    QT_TRANSLATE_NOOP("Cli", "het eerste zaad, 0 tot 18446744073709551615; standaard een willekeurig"),
    QT_TRANSLATE_NOOP("Cli", "hoeveel puzzels, minstens 1 (standaard 1)"),
    QT_TRANSLATE_NOOP("Cli", "threads voor --count boven 1 (standaard elke kern)"),
    QT_TRANSLATE_NOOP("Cli", "seconden zoeken per puzzel voor het opgeven (standaard 20)"),
    QT_TRANSLATE_NOOP("Cli", "de map voor de bestanden (standaard de huidige; gemaakt als hij ontbreekt)"),
    QT_TRANSLATE_NOOP("Cli", "een puzzelbestand met hints oplossen\n"
        "Opent BESTAND zoals het programma dat doet, gaat oplossen (eerst de controle op samenhang) en vraagt\n"
        "hints tot het bord vol is, geen hint meer gevonden wordt of een tegenspraak blijkt.\n"
        "Elke hint wordt afgedrukt als: hint N SOORT CELLEN | MELDING, met een cel als rijletter en kolomnummer,\n"
        "E5=3 een cijfer om in te vullen, +12 cijfers die de afleiding maken en -3 weggestreepte cijfers.\n"
        "Soorten: single-option, only-cell, block-killer, internal-block en group-pattern, dan, als die niets\n"
        "vinden, touching-set (cellen die elkaar zien en samen maar zoveel cijfers toelaten als ze zijn) en trial\n"
        "(neem een cijfer aan, volg enkele opties en enige plekken tot een tegenspraak); een puzzel met precies\n"
        "één oplossing wordt altijd tot het eind opgelost. --basic blijft bij de eerste vijf.\n"
        "Met --explain wordt elke hint in plaats daarvan afgedrukt als: N. SOORT: waarom, in woorden, met de cellen\n"
        "als hierboven."),
    QT_TRANSLATE_NOOP("Cli", "Afsluitstatus: 0 opgelost, 1 vast, 2 tegenspraak, 3 het bestand is onbruikbaar.\n"
        "               4 UIT kan niet worden geschreven, 64 verkeerd gebruik.\n"
        "Opgelost betekent dat het bord na de run vol is en klopt, wat het bestand ook beweerde.\n"
        "Een hint die bij uitvoeren niets verandert, stopt de run met status 1."),
    QT_TRANSLATE_NOOP("Cli", "de optieweergave uit laten, zodat alleen de twee eenvoudigste soorten geprobeerd worden"),
    QT_TRANSLATE_NOOP("Cli", "alleen de vijf basissoorten gebruiken, zoals met Diepe hints uit in het venster"),
    QT_TRANSLATE_NOOP("Cli", "het oplospad afdrukken: N. SOORT: UITLEG voor elke hint"),
    QT_TRANSLATE_NOOP("Cli", "de eindstand naar UIT schrijven als puzzelbestand"),
    QT_TRANSLATE_NOOP("Cli", "een puzzel als tekst, of een afbeelding ervan, omzetten in een puzzelbestand\n"
        "Leest BESTAND in het tekstformaat (zie de README) en bewaart het als puzzelbestand in de modus die de\n"
        "tekst noemt (cijfermodus als hij er geen noemt). Een onbruikbare tekst wordt in zijn geheel geweigerd,\n"
        "met regel en kolom van de eerste fout.\n"
        "Een PNG- of JPEG-afbeelding (een schermafdruk, een scan of een foto van een gedrukte puzzel; herkend aan\n"
        "de inhoud, niet aan de naam) wordt gelezen op rooster, groepsranden en gegevens, en bewaard in\n"
        "cijfermodus. Waar de afbeelding twijfel laat, wordt de lezing met precies één oplossing genomen."),
    QT_TRANSLATE_NOOP("Cli", "Afsluitstatus: 0 bewaard, 3 de tekst of afbeelding is onbruikbaar, 4 UIT kan niet worden geschreven, 64 verkeerd gebruik."),
    QT_TRANSLATE_NOOP("Cli", "het puzzelbestand dat geschreven wordt, - voor standaarduitvoer; standaard BESTAND met de extensie .murv"),
    QT_TRANSLATE_NOOP("Cli", "van een afbeelding: de grootte, groepen, cijfers en de cellen die onzeker bleven afdrukken"),
    QT_TRANSLATE_NOOP("Cli", "de tekst of afbeelding; - leest standaardinvoer (dan is -o nodig)"),
    QT_TRANSLATE_NOOP("Cli", "de ingebouwde tabel met zoekpatronen afdrukken\n"
        "Drukt de ingebouwde tabel met zoekpatronen af: de revisie, dan één regel per patroon,\n"
        "  size N pattern K shape (dx,dy) ... test (dx,dy) ..."),
    QT_TRANSLATE_NOOP("Cli", "Afsluitstatus: 0 afgedrukt, 3 de ingebouwde tabel is beschadigd, 64 verkeerd gebruik."),
    QT_TRANSLATE_NOOP("Cli", "de moeilijkheid van puzzelbestanden bepalen\n"
        "Lost de gegevens van elk BESTAND op met de eigen hints van het programma, opties getoond, zoals de lamp\n"
        "dat zou doen, en drukt één regel per bestand af: BESTAND: level N WOORD, hints H, kinds K1 K2 K3 K4 K5 K6 K7.\n"
        "  niveau 1 eenvoudig      hints single-option en only-cell (soorten 1, 2) volstaan\n"
        "  niveau 2 gemiddeld      een hint block-killer of internal-block (soort 3 of 4) is nodig\n"
        "  niveau 3 moeilijk       een hint group-pattern (soort 5) is nodig\n"
        "  niveau 4 zeer moeilijk  een hint touching-set (soort 6) is nodig\n"
        "  niveau 5 proberen       een trial (soort 7) is nodig; elke puzzel met één oplossing wordt opgelost\n"
        "  niveau 0 ongeldig       geen of meer dan één oplossing (de exacte oplosser beslist)\n"
        "Ingevulde cijfers en met de hand weggestreepte opties tellen niet mee: de puzzel wordt beoordeeld zoals\n"
        "hij is uitgedeeld."),
    QT_TRANSLATE_NOOP("Cli", "Afsluitstatus: 0 elk bestand beoordeeld, 3 een bestand is onbruikbaar (de andere worden toch beoordeeld),\n"
        "               64 verkeerd gebruik."),
    QT_TRANSLATE_NOOP("Cli", "puzzelbestanden, geopend zoals de knop open dat doet, of - voor standaardinvoer"),
    QT_TRANSLATE_NOOP("Cli", "een puzzelbestand afdrukken\n"
        "Drukt grootte, modus en het bord af: cijfers met hun status, groepsnummers en opties."),
    QT_TRANSLATE_NOOP("Cli", "Afsluitstatus: 0 afgedrukt, 3 het bestand is onbruikbaar, 64 verkeerd gebruik."),
    QT_TRANSLATE_NOOP("Cli", "een puzzelbestand exact oplossen\n"
        "Opent BESTAND zoals het programma dat doet en zoekt zijn oplossingen alleen met de regels, tot de\n"
        "grens: drukt de eerste oplossing af (en bij meer dan één een tweede en de cellen waar ze verschillen),\n"
        "het aantal gevonden en de zoekknopen. Gegevens binden; ingevulde cijfers alleen met --entered."),
    QT_TRANSLATE_NOOP("Cli", "Afsluitstatus: 0 precies één oplossing, 1 meer dan één, 2 geen, 3 het bestand is onbruikbaar\n"
        "               (ook zolang de lijnen nog getekend worden), 4 UIT kan niet worden geschreven, 64 verkeerd gebruik.\n"
        "Met --limit 1 geeft de eerste gevonden oplossing 0 zonder te zoeken naar een tweede."),
    QT_TRANSLATE_NOOP("Cli", "stoppen na N oplossingen (standaard 2)"),
    QT_TRANSLATE_NOOP("Cli", "de ingevulde cijfers laten binden als gegevens"),
    QT_TRANSLATE_NOOP("Cli", "de eerste oplossing naar UIT schrijven als puzzelbestand (opgelost, gegevens behouden)"),
    QT_TRANSLATE_NOOP("Cli", "Past de regels en hints van murvelmate toe op puzzelbestanden."),
    QT_TRANSLATE_NOOP("Cli", "murvel OPDRACHT --help legt één opdracht uit."),
    QT_TRANSLATE_NOOP("Cli", "de versie, verder niets"),
    QT_TRANSLATE_NOOP("Cli", "persoonlijke records\n"
        "Drukt de cijfers af van de puzzels die in murvelmate zijn opgelost: hoeveel, per grootte en niveau het\n"
        "aantal opgelost met de beste en de mediane tijd, de reeks dagen met een oplossing tot vandaag (of\n"
        "gisteren, zolang vandaag er nog geen heeft) en dezelfde reeks voor de puzzel van de dag. De records\n"
        "staan in $XDG_DATA_HOME/murvelmate/records.sqlite; stats leest ze alleen en maakt er geen."),
    QT_TRANSLATE_NOOP("Cli", "Afsluitstatus: 0 afgedrukt, 3 de records zijn niet leesbaar, 64 verkeerd gebruik."),
    QT_TRANSLATE_NOOP("Cli", "een andere recorddatabase"),
    QT_TRANSLATE_NOOP("Cli", "gebruik: "),
    QT_TRANSLATE_NOOP("Cli", "deze hulptekst tonen en stoppen"),
    QT_TRANSLATE_NOOP("Cli", "Argumenten"),
    QT_TRANSLATE_NOOP("Cli", "Opties"),
    QT_TRANSLATE_NOOP("Cli", "Opdrachten"),
    QT_TRANSLATE_NOOP("Cli", "de persoonlijke records van murvelmate afdrukken"),
    QT_TRANSLATE_NOOP("Cli", "%1 --help legt meer uit."),
    QT_TRANSLATE_NOOP("Cli", "murvel: onbekende opdracht '%1'"),
    QT_TRANSLATE_NOOP("Cli", "%1 is verplicht"),
    QT_TRANSLATE_NOOP("Cli", "Dit argument werd niet verwacht: %1"),
    QT_TRANSLATE_NOOP("Cli", "Deze argumenten werden niet verwacht: %1"),
    QT_TRANSLATE_NOOP("Cli", "Niet om te zetten: %1 = %2"),
    QT_TRANSLATE_NOOP("Cli", "%1: %2 %3 verplicht, ontbreekt"),
    QT_TRANSLATE_NOOP("Cli", "%1 is geen geheel getal van %2 tot %3"),
    QT_TRANSLATE_NOOP("Cli", "een lege naam is geen bestand"),
    QT_TRANSLATE_NOOP("Cli", "standaarduitvoer draagt het verslag: geef UIT een bestandsnaam"),
    QT_TRANSLATE_NOOP("Cli", "opgelost: %1"),
    QT_TRANSLATE_NOOP("Cli", "grootte"),
    QT_TRANSLATE_NOOP("Cli", "niveau"),
    QT_TRANSLATE_NOOP("Cli", "opgelost"),
    QT_TRANSLATE_NOOP("Cli", "beste"),
    QT_TRANSLATE_NOOP("Cli", "mediaan"),
    QT_TRANSLATE_NOOP("Cli", "reeks: %1 dagen"),
    QT_TRANSLATE_NOOP("Cli", "reeks puzzel van de dag: %1 dagen"),
    QT_TRANSLATE_NOOP("Cli", "UIT"),
    QT_TRANSLATE_NOOP("Cli", "UIT.murv"),
    QT_TRANSLATE_NOOP("Cli", "MAP"),
    QT_TRANSLATE_NOOP("Cli", "KxR"),
    QT_TRANSLATE_NOOP("Cli", "JJJJ-MM-DD"),
    QT_TRANSLATE_NOOP("Cli", "FORMAAT"),
    QT_TRANSLATE_NOOP("Cli", "OPDRACHT"),
    QT_TRANSLATE_NOOP("Cli", "Gebruik"),
    QT_TRANSLATE_NOOP("Cli", "OPTIES"),
    QT_TRANSLATE_NOOP("Cli", "murvel stats --help legt meer uit."),
    QT_TRANSLATE_NOOP("Cli", "een opdracht is verplicht"),
    QT_TRANSLATE_NOOP("Cli", "%1: een lege naam is geen bestand"),
    QT_TRANSLATE_NOOP("Cli", "%1: standaarduitvoer draagt het verslag: geef UIT een bestandsnaam"),
    QT_TRANSLATE_NOOP("Cli", "de puzzelcode van een puzzel afdrukken\n"
        "Drukt de code van elk BESTAND op een eigen regel af: MV1- en groepen van vijf letters en cijfers die\n"
        "de grootte, de groepen en de gegeven cijfers bevatten, en verder niets (ingevulde cijfers vallen weg).\n"
        "Dezelfde puzzel geeft altijd dezelfde code. Elke opdracht die een BESTAND leest, neemt ook een code in\n"
        "de plaats ervan, en het venster opent er een via Bestand > Code invoeren..., Plakken of Openen.\n"
        "Het alfabet van de code laat I, L, O en U weg; hoofdletters, streepjes en spaties tellen niet, en de\n"
        "laatste vier tekens vinden een tikfout en zeggen waar die zit (\"code klopt niet: teken 17\")."),
    QT_TRANSLATE_NOOP("Cli", "Afsluitstatus: 0 afgedrukt, 3 een bestand is onbruikbaar of heeft nog geen groepen, 64 verkeerd gebruik."),
    QT_TRANSLATE_NOOP("Cli", "het bestand dat geschreven wordt, - voor standaarduitvoer (standaard murvel_dag_JJJJ-MM-DD.murv hier)"),
    QT_TRANSLATE_NOOP("Cli", "de puzzel: een record, een tekst, een afbeelding of een code, welke naam ook; - voor standaardinvoer"),
    QT_TRANSLATE_NOOP("Cli", "persoonlijke records\n"
        "Drukt de cijfers af van de puzzels die in murvelmate zijn opgelost: hoeveel, per grootte en niveau het\n"
        "aantal opgelost met de beste en de mediane tijd, de reeks dagen met een oplossing tot vandaag (of\n"
        "gisteren, zolang vandaag er nog geen heeft) en dezelfde reeks voor de puzzel van de dag. De records\n"
        "staan in $XDG_DATA_HOME/murvelmate/records.sqlite; stats leest ze alleen: het maakt, verplaatst of\n"
        "wijzigt nooit een database, en een die beschadigd is, van een ander programma, van een nieuwere versie of\n"
        "vergrendeld, wordt met de reden genoemd."),
    QT_TRANSLATE_NOOP("Cli", "Afsluitstatus: 0 afgedrukt, 3 de records zijn niet leesbaar (beschadigd, van een ander programma, nieuwer, vergrendeld), 64 verkeerd gebruik."),
    QT_TRANSLATE_NOOP("Cli", "het oplospad afdrukken: N. SOORT: UITLEG voor elke hint (de stappen van Puzzel → Oplossingspad)"),
    QT_TRANSLATE_NOOP("Cli", "een puzzelboekje als PDF maken\n"
        "Zet puzzels 1, 2, 4 of 6 per pagina, elk met nummer, niveau en puzzelcode eronder, na een titelpagina\n"
        "met de titel en de datum, en achterin hun oplossingen, kleiner, twaalf per pagina. De puzzels komen uit\n"
        "de genoemde BESTANDen en codes (gelezen zoals elke opdracht ze leest), dan de meegeleverde voorbeelden\n"
        "met --library (die van --size en --level als die gegeven zijn), dan --count nieuwe, gemaakt uit de zaden\n"
        "S tot S+N-1 (--size, standaard 9x9; --level, standaard 2). Dezelfde opties geven dezelfde PDF, byte voor\n"
        "byte; getekend door murvel-extra met de tekening van de printpagina."),
    QT_TRANSLATE_NOOP("Cli", "Afsluitstatus: 0 geschreven, 1 geen puzzel van het niveau gevonden, 3 een BESTAND is onbruikbaar of heeft\n"
        "               niet één oplossing, 4 UIT kan niet worden geschreven, 64 verkeerd gebruik."),
    QT_TRANSLATE_NOOP("Cli", "puzzels: records, teksten, afbeeldingen of codes, welke naam ook"),
    QT_TRANSLATE_NOOP("Cli", "de PDF die geschreven wordt, - voor standaarduitvoer"),
    QT_TRANSLATE_NOOP("Cli", "de titel op de eerste pagina (standaard murvelmate)"),
    QT_TRANSLATE_NOOP("Cli", "de datum op de eerste pagina (standaard vandaag)"),
    QT_TRANSLATE_NOOP("Cli", "puzzels per pagina: 1, 2, 4 of 6 (standaard 4)"),
    QT_TRANSLATE_NOOP("Cli", "a4 of letter (standaard a4)"),
    QT_TRANSLATE_NOOP("Cli", "de meegeleverde voorbeeldpuzzels"),
    QT_TRANSLATE_NOOP("Cli", "van gemaakte puzzels en gekozen voorbeelden: kolommen x rijen, als 9x9"),
    QT_TRANSLATE_NOOP("Cli", "van gemaakte puzzels en gekozen voorbeelden: 1..5"),
    QT_TRANSLATE_NOOP("Cli", "hoeveel puzzels er gemaakt worden (standaard geen)"),
    QT_TRANSLATE_NOOP("Cli", "het eerste zaad van de gemaakte puzzels (standaard 1)"),
    QT_TRANSLATE_NOOP("Cli", "threads die puzzels maken (standaard elke kern)"),
    QT_TRANSLATE_NOOP("Cli", "puzzels: records, teksten, afbeeldingen of codes, welke naam ook; - voor standaardinvoer"),
    QT_TRANSLATE_NOOP("Cli", "een puzzelbestand als tekst of als afbeelding schrijven\n"
        "Leest BESTAND (een record, een tekst, een afbeelding of een code) en schrijft het als tekst (grootte en modus,\n"
        "groepslabels, cijfers), als PNG van het bord zoals het venster het tekent, labels inbegrepen, of als PDF met alleen\n"
        "het bord op een A4-pagina. Zonder --format volgt het formaat de extensie van UIT (.png, .pdf), anders tekst."),
    QT_TRANSLATE_NOOP("Cli", "%1: de groepen van deze puzzel zijn nog niet gevormd"),
    QT_TRANSLATE_NOOP("Cli", "--size %1: geef kolommen en rijen als KxR, elk 4..15 (9x9, 12x10)"),
    QT_TRANSLATE_NOOP("Cli", "--per-page %1: 1, 2, 4 of 6"),
    QT_TRANSLATE_NOOP("Cli", "--date %1: geef een datum als JJJJ-MM-DD"),
    QT_TRANSLATE_NOOP("Cli", "--date '%1': geef een datum als JJJJ-MM-DD"),
    QT_TRANSLATE_NOOP("Cli", "--library: de voorbeeldpuzzels zijn niet geïnstalleerd"),
    QT_TRANSLATE_NOOP("Cli", "--count %1: hoogstens 10000 puzzels, zaden binnen 64 bits"),
    QT_TRANSLATE_NOOP("Cli", "geen puzzels: noem BESTANDen of codes, --library, of --count N met --size en --level"),
    QT_TRANSLATE_NOOP("Cli", "--date %1: die dag staat niet in de kalender"),
    QT_TRANSLATE_NOOP("Cli", "voor %1 kon geen puzzel worden gemaakt"),
    QT_TRANSLATE_NOOP("Cli", "%1: de map kan niet worden gemaakt"),
    QT_TRANSLATE_NOOP("Cli", "de ingebouwde patroontabel is beschadigd"),
    QT_TRANSLATE_NOOP("Cli", "%1: murvel-extra is niet geïnstalleerd"),
    QT_TRANSLATE_NOOP("Cli", "%1: murvel-extra kon niet worden gestart"),
    QT_TRANSLATE_NOOP("Cli", "onbekend formaat '%1' (text, png of pdf)"),
    QT_TRANSLATE_NOOP("Cli", "de schaal moet 1 of 2 zijn"),
    QT_TRANSLATE_NOOP("Cli", "%1: zou de puzzel vervangen waaruit het gemaakt wordt; geef een andere -o UIT"),
    QT_TRANSLATE_NOOP("Cli", "standaardinvoer lezen vraagt -o UIT.murv (of -o - voor standaarduitvoer)"),
    QT_TRANSLATE_NOOP("Cli", "%1: zou door zijn eigen import worden vervangen; geef -o UIT.murv"),
    QT_TRANSLATE_NOOP("Cli", "%1: geef UIT.murv voor een puzzelbestand of UIT.txt voor een tekst"),
    QT_TRANSLATE_NOOP("Cli", "geen puzzel van %1 op niveau %2 (%3) uit zaad %4 na %5 pogingen in %6 s: deze grootte haalt dat niveau nauwelijks"),
    QT_TRANSLATE_NOOP("Cli", "geen puzzel van %1 op niveau %2 uit zaad %3"),
    QT_TRANSLATE_NOOP("Cli", "--seed %1 --count %2: het laatste zaad zou voorbij %3 gaan"),
};

}  // namespace murvel::lang
