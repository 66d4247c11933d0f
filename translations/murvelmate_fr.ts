<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="nl">
<context>
    <name>Booklet</name>
    <message>
        <source>Boekje maken</source>
        <translation>Créer un livret</translation>
    </message>
    <message>
        <source>puzzelcodes en bestanden, één per regel</source>
        <translation>codes de grille et fichiers, un par ligne</translation>
    </message>
    <message>
        <source>Bestanden toevoegen…</source>
        <translation>Ajouter des fichiers…</translation>
    </message>
    <message>
        <source>Bestanden toevoegen</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Puzzels:</source>
        <translation>Grilles :</translation>
    </message>
    <message>
        <source>Nieuwe puzzels:</source>
        <translation>Nouvelles grilles :</translation>
    </message>
    <message>
        <source>Per pagina:</source>
        <translation>Par page :</translation>
    </message>
    <message>
        <source>Papier:</source>
        <translation>Papier :</translation>
    </message>
    <message>
        <source>Boekje opslaan</source>
        <translation>Enregistrer le livret</translation>
    </message>
    <message>
        <source>&amp;Boekje maken…</source>
        <translation>Créer un &amp;livret…</translation>
    </message>
    <message>
        <source>puzzels uit de bibliotheek (van de grootte en het niveau hieronder)</source>
        <translation>grilles de la bibliothèque (de la taille et du niveau ci-dessous)</translation>
    </message>
    <message>
        <source>Boekje maken…</source>
        <translation>Création du livret…</translation>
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
        <translation>juger un fichier de grille : solutions, niveau et chiffres donnés superflus
Affiche FICHIER : VERDICT. Avec exactement une solution suivent le niveau et les chiffres donnés qui
peuvent partir un par un sans que la solution cesse d&apos;être unique, chacun en CASE CHIFFRE avec le niveau
sans lui (reste, plus bas ou plus haut).
Le verdict est celui de la barre d&apos;état de la fenêtre pendant la saisie d&apos;une grille : pourquoi les
traits ne forment pas de groupes (un fichier dont les traits sont encore en cours est jugé sur les
groupes qu&apos;ils forment), un chiffre donné qui enfreint seul les règles, « aucune solution », « plus
d&apos;une solution », ou « exactement une solution · niveau N (MOT) ». Les chiffres saisis ne comptent pas.</translation>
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
        <translation>retirer tous les chiffres donnés dont un fichier de grille peut se passer
Affiche FICHIER : VERDICT comme check. Avec exactement une solution, des chiffres donnés partent dans
l&apos;ordre de lecture tant que la solution reste unique (avec --keep-level : tant que le niveau reste aussi
le même), jusqu&apos;à ce qu&apos;aucun ne puisse plus partir ; affiche les cases retirées et le niveau, et écrit
la grille dans SORTIE (sans les chiffres saisis).
Le verdict est celui de la barre d&apos;état de la fenêtre pendant la saisie d&apos;une grille : pourquoi les
traits ne forment pas de groupes (un fichier dont les traits sont encore en cours est jugé sur les
groupes qu&apos;ils forment), un chiffre donné qui enfreint seul les règles, « aucune solution », « plus
d&apos;une solution », ou « exactement une solution · niveau N (MOT) ». Les chiffres saisis ne comptent pas.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 precies één oplossing, 1 meer dan één, 2 geen (of een gegeven breekt de regels),
               3 het bestand is onbruikbaar (ook lijnen die geen groepen vormen), 64 verkeerd gebruik.</source>
        <translation>Code de sortie : 0 exactement une solution, 1 plus d&apos;une, 2 aucune (ou un chiffre donné enfreint
                 les règles), 3 fichier inutilisable (aussi des traits sans groupes), 64 mauvais usage.</translation>
    </message>
    <message>
        <source>het puzzelbestand, geopend zoals de knop open dat doet, of - voor standaardinvoer</source>
        <translation>le fichier de grille, ouvert comme par le bouton ouvrir, ou - pour l&apos;entrée standard</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 UIT geschreven, 1 meer dan één oplossing, 2 geen (of een gegeven breekt de regels),
               3 het bestand is onbruikbaar (ook zolang de lijnen nog getekend worden),
               4 UIT kan niet worden geschreven, 64 verkeerd gebruik.</source>
        <translation>Code de sortie : 0 SORTIE écrite, 1 plus d&apos;une solution, 2 aucune (ou un chiffre donné enfreint les
                 règles), 3 fichier inutilisable (aussi tant que ses traits sont en cours),
                 4 SORTIE ne peut pas être écrite, 64 mauvais usage.</translation>
    </message>
    <message>
        <source>het niveau van de puzzel houden zoals het is</source>
        <translation>garder le niveau de la grille tel quel</translation>
    </message>
    <message>
        <source>het puzzelbestand dat geschreven wordt (het verslag gaat naar standaarduitvoer)</source>
        <translation>le fichier de grille à écrire (le compte rendu va sur la sortie standard)</translation>
    </message>
    <message>
        <source>de puzzel van de dag
Maakt de puzzel van een dag (standaard vandaag) uit niets dan de datum, zodat elke machine voor dezelfde
datum hetzelfde bestand maakt. Grootte en niveau volgen de weekdag: maandag 6x6 niveau 1, dinsdag 7x7
niveau 1, woensdag 7x7 niveau 2, donderdag 8x8 niveau 2, vrijdag 8x8 niveau 3, zaterdag 9x9 niveau 3,
zondag 9x9 niveau 4. Het bestand is klaar om op te lossen; het wordt als één regel afgedrukt: BESTAND:
DATUM, KxR, niveau N WOORD.</source>
        <translation>la grille du jour
Crée la grille d&apos;un jour (aujourd&apos;hui par défaut) à partir de sa seule date, si bien que chaque machine
crée le même fichier pour la même date. Taille et niveau suivent le jour de la semaine : lundi 6x6
niveau 1, mardi 7x7 niveau 1, mercredi 7x7 niveau 2, jeudi 8x8 niveau 2, vendredi 8x8 niveau 3, samedi
9x9 niveau 3, dimanche 9x9 niveau 4. Le fichier est prêt à résoudre ; il est affiché en une ligne :
FICHIER : DATE, CxL, niveau N MOT.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 geschreven, 1 geen puzzel te maken, 4 het bestand kan niet worden geschreven, 64 verkeerd gebruik.</source>
        <translation>Code de sortie : 0 écrit, 1 aucune grille possible, 4 le fichier ne peut pas être écrit, 64 mauvais usage.</translation>
    </message>
    <message>
        <source>de dag, als JJJJ-MM-DD (standaard vandaag)</source>
        <translation>le jour, en AAAA-MM-JJ (par défaut aujourd&apos;hui)</translation>
    </message>
    <message>
        <source>het bestand dat geschreven wordt (standaard murvel_dag_JJJJ-MM-DD.murv hier)</source>
        <translation>le fichier à écrire (par défaut murvel_dag_AAAA-MM-JJ.murv ici)</translation>
    </message>
    <message>
        <source>een puzzelbestand als tekst of als afbeelding schrijven
Opent BESTAND zoals de knop open dat doet en schrijft het als tekst (grootte en modus, groepslabels,
cijfers), als PNG van het bord zoals het venster het tekent, labels inbegrepen, of als PDF met alleen
het bord op een A4-pagina. Zonder --format volgt het formaat de extensie van UIT (.png, .pdf), anders tekst.</source>
        <translation>écrire un fichier de grille en texte ou en image
Ouvre FICHIER comme le bouton ouvrir et l&apos;écrit en texte (taille et mode, étiquettes des groupes,
chiffres), en PNG de la grille telle que la fenêtre la dessine, étiquettes comprises, ou en PDF avec la
grille seule sur une page A4. Sans --format, le format suit l&apos;extension de SORTIE (.png, .pdf), sinon texte.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 geschreven, 3 het bestand is onbruikbaar, 4 UIT kan niet worden geschreven, 64 verkeerd gebruik.</source>
        <translation>Code de sortie : 0 écrit, 3 fichier inutilisable, 4 SORTIE ne peut pas être écrite, 64 mauvais usage.</translation>
    </message>
    <message>
        <source>text, png of pdf</source>
        <translation>text, png ou pdf</translation>
    </message>
    <message>
        <source>van een PNG: 1, of 2 om elke pixel als 2 x 2 te tekenen (standaard 1)</source>
        <translation>d&apos;un PNG : 1, ou 2 pour dessiner chaque pixel en 2 x 2 (par défaut 1)</translation>
    </message>
    <message>
        <source>de opties van lege cellen in een afbeelding tonen</source>
        <translation>afficher les candidats des cases vides dans une image</translation>
    </message>
    <message>
        <source>waar naartoe; - (de standaard) is standaarduitvoer</source>
        <translation>où écrire ; - (par défaut) est la sortie standard</translation>
    </message>
    <message>
        <source>het puzzelbestand; - leest een huidige record van standaardinvoer</source>
        <translation>le fichier de grille ; - lit un enregistrement actuel sur l&apos;entrée standard</translation>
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
        <translation>créer de nouvelles grilles
Crée des grilles de la taille demandée : un découpage aléatoire en groupes, un remplissage aléatoire,
puis des chiffres donnés retirés un à un tant que la solution reste unique et la difficulté dans le
niveau demandé, et garde une grille quand sa difficulté est le niveau demandé (voir murvel rate --help
pour les niveaux) ; sinon recommence, jusqu&apos;à la fin de --time. Chaque niveau est trouvé depuis chaque
graine en 8x8 et plus, le plus souvent en une ou deux secondes. Sans --level, les chiffres donnés partent
tant que la solution reste unique, quel que soit le niveau obtenu.
Chaque grille est écrite en saisie des chiffres sous DOSSIER/murx_&lt;C&gt;x&lt;L&gt;_L&lt;niveau&gt;_&lt;graine&gt;.murv et
affichée en une ligne : FICHIER: level N MOT, givens G, T ms. La même graine crée partout la même grille ;
--count N crée les graines S à S+N-1, sur --jobs fils. Un niveau qu&apos;une taille atteint à peine (niveau 4
ou 5 en 4x4) se termine par un message quand le temps est écoulé.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 elke puzzel gemaakt, 1 geen puzzel van dat niveau gevonden, 4 een bestand kan niet
               worden geschreven, 64 verkeerd gebruik.</source>
        <translation>Code de sortie : 0 toutes les grilles créées, 1 aucune grille de ce niveau trouvée, 4 un fichier ne
                 peut pas être écrit, 64 mauvais usage.</translation>
    </message>
    <message>
        <source>kolommen x rijen, elk 4..15, als 9x9 of 12x10</source>
        <translation>colonnes x lignes, chacune 4..15, comme 9x9 ou 12x10</translation>
    </message>
    <message>
        <source>1 eenvoudig, 2 gemiddeld, 3 moeilijk, 4 zeer moeilijk, 5 proberen; standaard elk</source>
        <translation>1 facile, 2 moyen, 3 difficile, 4 très difficile, 5 essai ; par défaut n&apos;importe lequel</translation>
    </message>
    <message>
        <source>het eerste zaad, 0 tot 18446744073709551615; standaard een willekeurig</source>
        <translation>la première graine, 0 à 18446744073709551615 ; par défaut une au hasard</translation>
    </message>
    <message>
        <source>hoeveel puzzels, minstens 1 (standaard 1)</source>
        <translation>combien de grilles, au moins 1 (par défaut 1)</translation>
    </message>
    <message>
        <source>threads voor --count boven 1 (standaard elke kern)</source>
        <translation>fils pour --count au-dessus de 1 (par défaut chaque cœur)</translation>
    </message>
    <message>
        <source>seconden zoeken per puzzel voor het opgeven (standaard 20)</source>
        <translation>secondes de recherche par grille avant d&apos;abandonner (par défaut 20)</translation>
    </message>
    <message>
        <source>de map voor de bestanden (standaard de huidige; gemaakt als hij ontbreekt)</source>
        <translation>le dossier des fichiers (par défaut le dossier courant ; créé s&apos;il manque)</translation>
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
        <translation>résoudre un fichier de grille avec des indices
Ouvre FICHIER comme le programme, passe à la résolution (contrôle de cohérence d&apos;abord) et demande des
indices jusqu&apos;à ce que la grille soit pleine, qu&apos;aucun indice ne soit trouvé ou qu&apos;une contradiction
apparaisse. Chaque indice s&apos;affiche ainsi : hint N TYPE CASES | MESSAGE, une case s&apos;écrivant lettre de
ligne et numéro de colonne, E5=3 un chiffre à saisir, +12 les chiffres qui font la déduction et -3 les
chiffres retirés. Types : single-option, only-cell, block-killer, internal-block et group-pattern, puis,
si ceux-ci ne trouvent rien, touching-set (des cases qui se voient et n&apos;admettent ensemble que autant de
chiffres qu&apos;elles sont) et trial (supposer un chiffre, suivre candidats uniques et places uniques jusqu&apos;à
une contradiction) ; une grille à solution unique est toujours résolue jusqu&apos;au bout. --basic s&apos;en tient
aux cinq premiers.
Avec --explain, chaque indice s&apos;affiche plutôt ainsi : N. TYPE : pourquoi, en mots, avec les cases comme
ci-dessus.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 opgelost, 1 vast, 2 tegenspraak, 3 het bestand is onbruikbaar.
               4 UIT kan niet worden geschreven, 64 verkeerd gebruik.
Opgelost betekent dat het bord na de run vol is en klopt, wat het bestand ook beweerde.
Een hint die bij uitvoeren niets verandert, stopt de run met status 1.</source>
        <translation>Code de sortie : 0 résolue, 1 bloquée, 2 contradiction, 3 fichier inutilisable.
                 4 SORTIE ne peut pas être écrite, 64 mauvais usage.
Résolue signifie que la grille est complète et cohérente après l&apos;exécution, quoi que dise le fichier.
Un indice qui ne change rien une fois appliqué arrête l&apos;exécution avec le code 1.</translation>
    </message>
    <message>
        <source>de optieweergave uit laten, zodat alleen de twee eenvoudigste soorten geprobeerd worden</source>
        <translation>laisser l&apos;affichage des candidats éteint, pour ne tenter que les deux types les plus simples</translation>
    </message>
    <message>
        <source>alleen de vijf basissoorten gebruiken, zoals met Diepe hints uit in het venster</source>
        <translation>n&apos;utiliser que les cinq types de base, comme avec Indices approfondis désactivé dans la fenêtre</translation>
    </message>
    <message>
        <source>het oplospad afdrukken: N. SOORT: UITLEG voor elke hint</source>
        <translation>afficher le chemin de résolution : N. TYPE : EXPLICATION pour chaque indice</translation>
    </message>
    <message>
        <source>de eindstand naar UIT schrijven als puzzelbestand</source>
        <translation>écrire l&apos;état final dans SORTIE comme fichier de grille</translation>
    </message>
    <message>
        <source>een puzzel als tekst, of een afbeelding ervan, omzetten in een puzzelbestand
Leest BESTAND in het tekstformaat (zie de README) en bewaart het als puzzelbestand in de modus die de
tekst noemt (cijfermodus als hij er geen noemt). Een onbruikbare tekst wordt in zijn geheel geweigerd,
met regel en kolom van de eerste fout.
Een PNG- of JPEG-afbeelding (een schermafdruk, een scan of een foto van een gedrukte puzzel; herkend aan
de inhoud, niet aan de naam) wordt gelezen op rooster, groepsranden en gegevens, en bewaard in
cijfermodus. Waar de afbeelding twijfel laat, wordt de lezing met precies één oplossing genomen.</source>
        <translation>transformer une grille écrite en texte, ou une image de celle-ci, en fichier de grille
Lit FICHIER au format texte (voir le README) et l&apos;enregistre comme fichier de grille dans le mode que le
texte nomme (mode chiffres s&apos;il n&apos;en nomme aucun). Un texte inutilisable est refusé en entier, avec la
ligne et la colonne de la première faute.
Une image PNG ou JPEG (une capture d&apos;écran, un scan ou une photo d&apos;une grille imprimée ; reconnue à son
contenu, non à son nom) est lue pour sa grille, les bords des groupes et les chiffres donnés, et
enregistrée en mode chiffres. Là où l&apos;image laisse un doute, la lecture à solution unique est retenue.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 bewaard, 3 de tekst of afbeelding is onbruikbaar, 4 UIT kan niet worden geschreven, 64 verkeerd gebruik.</source>
        <translation>Code de sortie : 0 enregistré, 3 texte ou image inutilisable, 4 SORTIE ne peut pas être écrite, 64 mauvais usage.</translation>
    </message>
    <message>
        <source>het puzzelbestand dat geschreven wordt, - voor standaarduitvoer; standaard BESTAND met de extensie .murv</source>
        <translation>le fichier de grille à écrire, - pour la sortie standard ; par défaut FICHIER avec l&apos;extension .murv</translation>
    </message>
    <message>
        <source>van een afbeelding: de grootte, groepen, cijfers en de cellen die onzeker bleven afdrukken</source>
        <translation>d&apos;une image : afficher la taille, les groupes, les chiffres et les cases restées incertaines</translation>
    </message>
    <message>
        <source>de tekst of afbeelding; - leest standaardinvoer (dan is -o nodig)</source>
        <translation>le texte ou l&apos;image ; - lit l&apos;entrée standard (il faut alors -o)</translation>
    </message>
    <message>
        <source>de ingebouwde tabel met zoekpatronen afdrukken
Drukt de ingebouwde tabel met zoekpatronen af: de revisie, dan één regel per patroon,
  size N pattern K shape (dx,dy) ... test (dx,dy) ...</source>
        <translation>afficher la table intégrée des motifs de recherche
Affiche la table intégrée des motifs de recherche : la révision, puis une ligne par motif,
  size N pattern K shape (dx,dy) ... test (dx,dy) ...</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 afgedrukt, 3 de ingebouwde tabel is beschadigd, 64 verkeerd gebruik.</source>
        <translation>Code de sortie : 0 affiché, 3 la table intégrée est endommagée, 64 mauvais usage.</translation>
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
        <translation>évaluer la difficulté de fichiers de grille
Résout les chiffres donnés de chaque FICHIER avec les indices du programme, candidats affichés, comme le
ferait la lampe, et affiche une ligne par fichier : FICHIER: level N MOT, hints H, kinds K1 K2 K3 K4 K5 K6 K7.
  niveau 1 facile          les indices single-option et only-cell (types 1, 2) suffisent
  niveau 2 moyen           un indice block-killer ou internal-block (type 3 ou 4) est nécessaire
  niveau 3 difficile       un indice group-pattern (type 5) est nécessaire
  niveau 4 très difficile  un indice touching-set (type 6) est nécessaire
  niveau 5 essai           un trial (type 7) est nécessaire ; toute grille à une solution est résolue
  niveau 0 invalide        aucune solution ou plus d&apos;une (le solveur exact décide)
Les chiffres saisis et les candidats rayés à la main ne comptent pas : la grille est jugée telle que
distribuée.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 elk bestand beoordeeld, 3 een bestand is onbruikbaar (de andere worden toch beoordeeld),
               64 verkeerd gebruik.</source>
        <translation>Code de sortie : 0 chaque fichier évalué, 3 un fichier est inutilisable (les autres sont quand même
                 évalués), 64 mauvais usage.</translation>
    </message>
    <message>
        <source>puzzelbestanden, geopend zoals de knop open dat doet, of - voor standaardinvoer</source>
        <translation>des fichiers de grille, ouverts comme par le bouton ouvrir, ou - pour l&apos;entrée standard</translation>
    </message>
    <message>
        <source>een puzzelbestand afdrukken
Drukt grootte, modus en het bord af: cijfers met hun status, groepsnummers en opties.</source>
        <translation>afficher un fichier de grille
Affiche la taille, le mode et la grille : les chiffres avec leur statut, les numéros de groupe et les candidats.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 afgedrukt, 3 het bestand is onbruikbaar, 64 verkeerd gebruik.</source>
        <translation>Code de sortie : 0 affiché, 3 fichier inutilisable, 64 mauvais usage.</translation>
    </message>
    <message>
        <source>een puzzelbestand exact oplossen
Opent BESTAND zoals het programma dat doet en zoekt zijn oplossingen alleen met de regels, tot de
grens: drukt de eerste oplossing af (en bij meer dan één een tweede en de cellen waar ze verschillen),
het aantal gevonden en de zoekknopen. Gegevens binden; ingevulde cijfers alleen met --entered.</source>
        <translation>résoudre exactement un fichier de grille
Ouvre FICHIER comme le programme et cherche ses solutions par les seules règles, jusqu&apos;à la limite :
affiche la première solution (et s&apos;il y en a plus d&apos;une, une deuxième et les cases où elles diffèrent),
le nombre trouvé et les nœuds de recherche. Les chiffres donnés lient ; les chiffres saisis seulement avec --entered.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 precies één oplossing, 1 meer dan één, 2 geen, 3 het bestand is onbruikbaar
               (ook zolang de lijnen nog getekend worden), 4 UIT kan niet worden geschreven, 64 verkeerd gebruik.
Met --limit 1 geeft de eerste gevonden oplossing 0 zonder te zoeken naar een tweede.</source>
        <translation>Code de sortie : 0 exactement une solution, 1 plus d&apos;une, 2 aucune, 3 fichier inutilisable
                 (aussi tant que ses traits sont en cours), 4 SORTIE ne peut pas être écrite, 64 mauvais usage.
Avec --limit 1, la première solution trouvée donne 0 sans chercher de deuxième.</translation>
    </message>
    <message>
        <source>stoppen na N oplossingen (standaard 2)</source>
        <translation>s&apos;arrêter après N solutions (par défaut 2)</translation>
    </message>
    <message>
        <source>de ingevulde cijfers laten binden als gegevens</source>
        <translation>faire lier les chiffres saisis comme des chiffres donnés</translation>
    </message>
    <message>
        <source>de eerste oplossing naar UIT schrijven als puzzelbestand (opgelost, gegevens behouden)</source>
        <translation>écrire la première solution dans SORTIE comme fichier de grille (résolue, chiffres donnés gardés)</translation>
    </message>
    <message>
        <source>Past de regels en hints van murvelmate toe op puzzelbestanden.</source>
        <translation>Applique les règles et les indices de murvelmate aux fichiers de grille.</translation>
    </message>
    <message>
        <source>murvel OPDRACHT --help legt één opdracht uit.</source>
        <translation>murvel COMMANDE --help explique une commande.</translation>
    </message>
    <message>
        <source>de versie, verder niets</source>
        <translation>la version, rien d&apos;autre</translation>
    </message>
    <message>
        <source>persoonlijke records
Drukt de cijfers af van de puzzels die in murvelmate zijn opgelost: hoeveel, per grootte en niveau het
aantal opgelost met de beste en de mediane tijd, de reeks dagen met een oplossing tot vandaag (of
gisteren, zolang vandaag er nog geen heeft) en dezelfde reeks voor de puzzel van de dag. De records
staan in $XDG_DATA_HOME/murvelmate/records.sqlite; stats leest ze alleen en maakt er geen.</source>
        <translation>records personnels
Affiche les chiffres des grilles résolues dans murvelmate : combien, par taille et niveau le nombre
résolu avec le meilleur temps et le temps médian, la série de jours avec une résolution jusqu&apos;à
aujourd&apos;hui (ou hier, tant qu&apos;aujourd&apos;hui n&apos;en a pas encore) et la même série pour la grille du jour.
Les records se trouvent dans $XDG_DATA_HOME/murvelmate/records.sqlite ; stats les lit seulement et n&apos;en crée aucun.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 afgedrukt, 3 de records zijn niet leesbaar, 64 verkeerd gebruik.</source>
        <translation>Code de sortie : 0 affiché, 3 les records sont illisibles, 64 mauvais usage.</translation>
    </message>
    <message>
        <source>een andere recorddatabase</source>
        <translation>une autre base de records</translation>
    </message>
    <message>
        <source>gebruik: </source>
        <translation>usage : </translation>
    </message>
    <message>
        <source>deze hulptekst tonen en stoppen</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>Argumenten</source>
        <translation>Arguments</translation>
    </message>
    <message>
        <source>Opties</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Opdrachten</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>de persoonlijke records van murvelmate afdrukken</source>
        <translation>afficher les records personnels tenus par murvelmate</translation>
    </message>
    <message>
        <source>%1 --help legt meer uit.</source>
        <translation>%1 --help en dit plus.</translation>
    </message>
    <message>
        <source>murvel: onbekende opdracht &apos;%1&apos;</source>
        <translation>murvel : commande inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is verplicht</source>
        <translation>%1 est obligatoire</translation>
    </message>
    <message>
        <source>Dit argument werd niet verwacht: %1</source>
        <translation>Cet argument n&apos;était pas attendu : %1</translation>
    </message>
    <message>
        <source>Deze argumenten werden niet verwacht: %1</source>
        <translation>Ces arguments n&apos;étaient pas attendus : %1</translation>
    </message>
    <message>
        <source>Niet om te zetten: %1 = %2</source>
        <translation>Conversion impossible : %1 = %2</translation>
    </message>
    <message>
        <source>%1: %2 %3 verplicht, ontbreekt</source>
        <translation>%1 : %2 %3 obligatoire, manquant</translation>
    </message>
    <message>
        <source>%1 is geen geheel getal van %2 tot %3</source>
        <translation>%1 n&apos;est pas un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>een lege naam is geen bestand</source>
        <translation>un nom vide n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>standaarduitvoer draagt het verslag: geef UIT een bestandsnaam</source>
        <translation>la sortie standard porte le compte rendu : donnez un nom de fichier à SORTIE</translation>
    </message>
    <message>
        <source>opgelost: %1</source>
        <translation>résolues : %1</translation>
    </message>
    <message>
        <source>grootte</source>
        <translation>taille</translation>
    </message>
    <message>
        <source>niveau</source>
        <translation>niveau</translation>
    </message>
    <message>
        <source>opgelost</source>
        <translation>résolu</translation>
    </message>
    <message>
        <source>beste</source>
        <translation>meilleur</translation>
    </message>
    <message>
        <source>mediaan</source>
        <translation>médiane</translation>
    </message>
    <message>
        <source>reeks: %1 dagen</source>
        <translation>série : %1 jours</translation>
    </message>
    <message>
        <source>reeks puzzel van de dag: %1 dagen</source>
        <translation>série grille du jour : %1 jours</translation>
    </message>
    <message>
        <source>UIT</source>
        <translation>SORTIE</translation>
    </message>
    <message>
        <source>UIT.murv</source>
        <translation>SORTIE.murv</translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>DOSSIER</translation>
    </message>
    <message>
        <source>KxR</source>
        <translation>CxL</translation>
    </message>
    <message>
        <source>JJJJ-MM-DD</source>
        <translation>AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>FORMAAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>OPDRACHT</source>
        <translation>COMMANDE</translation>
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
        <translation>murvel stats --help en dit plus.</translation>
    </message>
    <message>
        <source>een opdracht is verplicht</source>
        <translation>une commande est obligatoire</translation>
    </message>
    <message>
        <source>%1: een lege naam is geen bestand</source>
        <translation>%1 : un nom vide n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>%1: standaarduitvoer draagt het verslag: geef UIT een bestandsnaam</source>
        <translation>%1 : la sortie standard porte le compte rendu : donnez un nom de fichier à SORTIE</translation>
    </message>
    <message>
        <source>de puzzelcode van een puzzel afdrukken
Drukt de code van elk BESTAND op een eigen regel af: MV1- en groepen van vijf letters en cijfers die
de grootte, de groepen en de gegeven cijfers bevatten, en verder niets (ingevulde cijfers vallen weg).
Dezelfde puzzel geeft altijd dezelfde code. Elke opdracht die een BESTAND leest, neemt ook een code in
de plaats ervan, en het venster opent er een via Bestand &gt; Code invoeren..., Plakken of Openen.
Het alfabet van de code laat I, L, O en U weg; hoofdletters, streepjes en spaties tellen niet, en de
laatste vier tekens vinden een tikfout en zeggen waar die zit (&quot;code klopt niet: teken 17&quot;).</source>
        <translation>afficher le code d&apos;une grille
Affiche le code de chaque FICHIER sur une ligne à part : MV1- et des groupes de cinq lettres et chiffres
qui contiennent la taille, les groupes et les chiffres donnés, et rien d&apos;autre (les chiffres saisis
sont omis). La même grille donne toujours le même code. Chaque commande qui lit un FICHIER accepte aussi
un code à sa place, et la fenêtre en ouvre un par Fichier &gt; Saisir un code..., Coller ou Ouvrir.
L&apos;alphabet du code omet I, L, O et U ; la casse, les tirets et les espaces ne comptent pas, et ses
quatre derniers caractères trouvent une faute de frappe et disent où elle se trouve.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 afgedrukt, 3 een bestand is onbruikbaar of heeft nog geen groepen, 64 verkeerd gebruik.</source>
        <translation>Code de sortie : 0 affiché, 3 un fichier est inutilisable ou n&apos;a pas encore de groupes, 64 mauvais usage.</translation>
    </message>
    <message>
        <source>het bestand dat geschreven wordt, - voor standaarduitvoer (standaard murvel_dag_JJJJ-MM-DD.murv hier)</source>
        <translation>le fichier à écrire, - pour la sortie standard (par défaut murvel_dag_AAAA-MM-JJ.murv ici)</translation>
    </message>
    <message>
        <source>de puzzel: een record, een tekst, een afbeelding of een code, welke naam ook; - voor standaardinvoer</source>
        <translation>la grille : un enregistrement, un texte, une image ou un code, quel que soit son nom ; - pour l&apos;entrée standard</translation>
    </message>
    <message>
        <source>persoonlijke records
Drukt de cijfers af van de puzzels die in murvelmate zijn opgelost: hoeveel, per grootte en niveau het
aantal opgelost met de beste en de mediane tijd, de reeks dagen met een oplossing tot vandaag (of
gisteren, zolang vandaag er nog geen heeft) en dezelfde reeks voor de puzzel van de dag. De records
staan in $XDG_DATA_HOME/murvelmate/records.sqlite; stats leest ze alleen: het maakt, verplaatst of
wijzigt nooit een database, en een die beschadigd is, van een ander programma, van een nieuwere versie of
vergrendeld, wordt met de reden genoemd.</source>
        <translation>records personnels
Affiche les chiffres des grilles résolues dans murvelmate : combien, par taille et niveau le nombre
résolu avec le meilleur temps et le temps médian, la série de jours avec une résolution jusqu&apos;à
aujourd&apos;hui (ou hier, tant qu&apos;aujourd&apos;hui n&apos;en a pas encore) et la même série pour la grille du jour.
Les records se trouvent dans $XDG_DATA_HOME/murvelmate/records.sqlite  ; stats les lit seulement : il ne crée, ne déplace ni ne
modifie jamais une base, et une base endommagée, d&apos;un autre programme, plus récente ou verrouillée est
nommée avec la raison.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 afgedrukt, 3 de records zijn niet leesbaar (beschadigd, van een ander programma, nieuwer, vergrendeld), 64 verkeerd gebruik.</source>
        <translation>Code de sortie : 0 affiché, 3 les records sont illisibles (endommagés, d&apos;un autre programme, plus récents, verrouillés), 64 mauvais usage.</translation>
    </message>
    <message>
        <source>het oplospad afdrukken: N. SOORT: UITLEG voor elke hint (de stappen van Puzzel → Oplossingspad)</source>
        <translation>afficher le chemin de résolution : N. TYPE : EXPLICATION pour chaque indice (les pas de Grille → Chemin de solution)</translation>
    </message>
    <message>
        <source>een puzzelboekje als PDF maken
Zet puzzels 1, 2, 4 of 6 per pagina, elk met nummer, niveau en puzzelcode eronder, na een titelpagina
met de titel en de datum, en achterin hun oplossingen, kleiner, twaalf per pagina. De puzzels komen uit
de genoemde BESTANDen en codes (gelezen zoals elke opdracht ze leest), dan de meegeleverde voorbeelden
met --library (die van --size en --level als die gegeven zijn), dan --count nieuwe, gemaakt uit de zaden
S tot S+N-1 (--size, standaard 9x9; --level, standaard 2). Dezelfde opties geven dezelfde PDF, byte voor
byte; getekend door murvel-extra met de tekening van de printpagina.</source>
        <translation>créer un livret de grilles en PDF
Met les grilles par 1, 2, 4 ou 6 par page, chacune avec son numéro, son niveau et son code dessous, après
une page de titre avec le titre et la date, et leurs solutions à la fin, plus petites, douze par page. Les
grilles viennent des FICHIERs et codes nommés (lus comme toute commande les lit), puis des exemples fournis
avec --library (ceux de --size et --level s&apos;ils sont donnés), puis --count nouvelles créées à partir des
graines S à S+N-1 (--size, par défaut 9x9 ; --level, par défaut 2). Les mêmes options donnent le même PDF,
octet pour octet ; dessiné par murvel-extra avec le dessin de la page d&apos;impression.</translation>
    </message>
    <message>
        <source>Afsluitstatus: 0 geschreven, 1 geen puzzel van het niveau gevonden, 3 een BESTAND is onbruikbaar of heeft
               niet één oplossing, 4 UIT kan niet worden geschreven, 64 verkeerd gebruik.</source>
        <translation>Code de sortie : 0 écrit, 1 aucune grille du niveau trouvée, 3 un FICHIER est inutilisable ou n&apos;a pas
                 une seule solution, 4 SORTIE ne peut pas être écrite, 64 mauvais usage.</translation>
    </message>
    <message>
        <source>puzzels: records, teksten, afbeeldingen of codes, welke naam ook</source>
        <translation>grilles : enregistrements, textes, images ou codes, quels que soient leurs noms</translation>
    </message>
    <message>
        <source>de PDF die geschreven wordt, - voor standaarduitvoer</source>
        <translation>le PDF à écrire, - pour la sortie standard</translation>
    </message>
    <message>
        <source>de titel op de eerste pagina (standaard murvelmate)</source>
        <translation>le titre de la première page (par défaut murvelmate)</translation>
    </message>
    <message>
        <source>de datum op de eerste pagina (standaard vandaag)</source>
        <translation>la date de la première page (par défaut aujourd&apos;hui)</translation>
    </message>
    <message>
        <source>puzzels per pagina: 1, 2, 4 of 6 (standaard 4)</source>
        <translation>grilles par page : 1, 2, 4 ou 6 (par défaut 4)</translation>
    </message>
    <message>
        <source>a4 of letter (standaard a4)</source>
        <translation>a4 ou letter (par défaut a4)</translation>
    </message>
    <message>
        <source>de meegeleverde voorbeeldpuzzels</source>
        <translation>les grilles d&apos;exemple fournies</translation>
    </message>
    <message>
        <source>van gemaakte puzzels en gekozen voorbeelden: kolommen x rijen, als 9x9</source>
        <translation>des grilles créées et des exemples pris : colonnes x lignes, comme 9x9</translation>
    </message>
    <message>
        <source>van gemaakte puzzels en gekozen voorbeelden: 1..5</source>
        <translation>des grilles créées et des exemples pris : 1..5</translation>
    </message>
    <message>
        <source>hoeveel puzzels er gemaakt worden (standaard geen)</source>
        <translation>combien de grilles créer (par défaut aucune)</translation>
    </message>
    <message>
        <source>het eerste zaad van de gemaakte puzzels (standaard 1)</source>
        <translation>la première graine des grilles créées (par défaut 1)</translation>
    </message>
    <message>
        <source>threads die puzzels maken (standaard elke kern)</source>
        <translation>fils qui créent les grilles (par défaut chaque cœur)</translation>
    </message>
    <message>
        <source>puzzels: records, teksten, afbeeldingen of codes, welke naam ook; - voor standaardinvoer</source>
        <translation>grilles : enregistrements, textes, images ou codes, quels que soient leurs noms ; - pour l&apos;entrée standard</translation>
    </message>
    <message>
        <source>een puzzelbestand als tekst of als afbeelding schrijven
Leest BESTAND (een record, een tekst, een afbeelding of een code) en schrijft het als tekst (grootte en modus,
groepslabels, cijfers), als PNG van het bord zoals het venster het tekent, labels inbegrepen, of als PDF met alleen
het bord op een A4-pagina. Zonder --format volgt het formaat de extensie van UIT (.png, .pdf), anders tekst.</source>
        <translation>écrire un fichier de grille en texte ou en image
Lit FICHIER (un enregistrement, un texte, une image ou un code) et l&apos;écrit en texte (taille et mode, étiquettes des
groupes, chiffres), en PNG de la grille telle que la fenêtre la dessine, étiquettes comprises, ou en PDF avec la grille
seule sur une page A4. Sans --format, le format suit l&apos;extension de SORTIE (.png, .pdf), sinon texte.</translation>
    </message>
    <message>
        <source>%1: de groepen van deze puzzel zijn nog niet gevormd</source>
        <translation>%1 : les groupes de cette grille ne sont pas encore formés</translation>
    </message>
    <message>
        <source>--size %1: geef kolommen en rijen als KxR, elk 4..15 (9x9, 12x10)</source>
        <translation>--size %1 : donnez colonnes et lignes en CxL, chacune 4..15 (9x9, 12x10)</translation>
    </message>
    <message>
        <source>--per-page %1: 1, 2, 4 of 6</source>
        <translation>--per-page %1 : 1, 2, 4 ou 6</translation>
    </message>
    <message>
        <source>--date %1: geef een datum als JJJJ-MM-DD</source>
        <translation>--date %1 : donnez une date en AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>--date &apos;%1&apos;: geef een datum als JJJJ-MM-DD</source>
        <translation>--date &apos;%1&apos; : donnez une date en AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>--library: de voorbeeldpuzzels zijn niet geïnstalleerd</source>
        <translation>--library : les grilles d&apos;exemple ne sont pas installées</translation>
    </message>
    <message>
        <source>--count %1: hoogstens 10000 puzzels, zaden binnen 64 bits</source>
        <translation>--count %1 : au plus 10000 grilles, graines sur 64 bits</translation>
    </message>
    <message>
        <source>geen puzzels: noem BESTANDen of codes, --library, of --count N met --size en --level</source>
        <translation>aucune grille : nommez des FICHIERs ou des codes, --library, ou --count N avec --size et --level</translation>
    </message>
    <message>
        <source>--date %1: die dag staat niet in de kalender</source>
        <translation>--date %1 : ce jour n&apos;existe pas dans le calendrier</translation>
    </message>
    <message>
        <source>voor %1 kon geen puzzel worden gemaakt</source>
        <translation>aucune grille n&apos;a pu être créée pour %1</translation>
    </message>
    <message>
        <source>%1: de map kan niet worden gemaakt</source>
        <translation>%1 : le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>de ingebouwde patroontabel is beschadigd</source>
        <translation>la table intégrée des motifs est endommagée</translation>
    </message>
    <message>
        <source>%1: murvel-extra is niet geïnstalleerd</source>
        <translation>%1 : murvel-extra n&apos;est pas installé</translation>
    </message>
    <message>
        <source>%1: murvel-extra kon niet worden gestart</source>
        <translation>%1 : murvel-extra n&apos;a pas pu être lancé</translation>
    </message>
    <message>
        <source>onbekend formaat &apos;%1&apos; (text, png of pdf)</source>
        <translation>format inconnu &apos;%1&apos; (text, png ou pdf)</translation>
    </message>
    <message>
        <source>de schaal moet 1 of 2 zijn</source>
        <translation>l&apos;échelle doit être 1 ou 2</translation>
    </message>
    <message>
        <source>%1: zou de puzzel vervangen waaruit het gemaakt wordt; geef een andere -o UIT</source>
        <translation>%1 : remplacerait la grille dont il est tiré ; donnez un autre -o SORTIE</translation>
    </message>
    <message>
        <source>standaardinvoer lezen vraagt -o UIT.murv (of -o - voor standaarduitvoer)</source>
        <translation>lire l&apos;entrée standard demande -o SORTIE.murv (ou -o - pour la sortie standard)</translation>
    </message>
    <message>
        <source>%1: zou door zijn eigen import worden vervangen; geef -o UIT.murv</source>
        <translation>%1 : serait remplacé par sa propre importation ; donnez -o SORTIE.murv</translation>
    </message>
    <message>
        <source>%1: geef UIT.murv voor een puzzelbestand of UIT.txt voor een tekst</source>
        <translation>%1 : donnez SORTIE.murv pour un fichier de grille ou SORTIE.txt pour un texte</translation>
    </message>
    <message>
        <source>geen puzzel van %1 op niveau %2 (%3) uit zaad %4 na %5 pogingen in %6 s: deze grootte haalt dat niveau nauwelijks</source>
        <translation>aucune grille %1 de niveau %2 (%3) depuis la graine %4 après %5 essais en %6 s : cette taille atteint à peine ce niveau</translation>
    </message>
    <message>
        <source>geen puzzel van %1 op niveau %2 uit zaad %3</source>
        <translation>aucune grille %1 de niveau %2 depuis la graine %3</translation>
    </message>
    <message>
        <source>--seed %1 --count %2: het laatste zaad zou voorbij %3 gaan</source>
        <translation>--seed %1 --count %2 : la dernière graine dépasserait %3</translation>
    </message>
    <message>
        <source>de puzzels kwamen niet door</source>
        <translation>les grilles ne sont pas arrivées</translation>
    </message>
    <message>
        <source>het boekje kon niet worden gemaakt</source>
        <translation>le livret n&apos;a pas pu être fait</translation>
    </message>
    <message>
        <source>%1: onbekende opdracht; murvel start dit programma</source>
        <translation>%1 : commande inconnue ; murvel lance ce programme</translation>
    </message>
    <message>
        <source>het bord kwam niet door</source>
        <translation>la grille n&apos;est pas arrivée</translation>
    </message>
    <message>
        <source>de afbeelding kon niet worden gemaakt</source>
        <translation>l&apos;image n&apos;a pas pu être faite</translation>
    </message>
    <message>
        <source>puzzel %1: %2</source>
        <translation>grille %1 : %2</translation>
    </message>
</context>
<context>
    <name>Codes</name>
    <message>
        <source>Code invoeren</source>
        <translation>Saisir un code</translation>
    </message>
    <message>
        <source>Typ of plak een puzzelcode, zoals MV1-ABCDE-…; hoofdletters, streepjes en spaties doen er niet toe.</source>
        <translation>Tapez ou collez un code de grille, comme MV1-ABCDE-… ; majuscules, tirets et espaces ne comptent pas.</translation>
    </message>
    <message>
        <source>Openen</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Kopiëren als &amp;code</source>
        <translation>Copier comme &amp;code</translation>
    </message>
    <message>
        <source>&amp;Code invoeren…</source>
        <translation>Saisir un &amp;code…</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>naar website</source>
        <translation>vers le site web</translation>
    </message>
    <message>
        <source>rooster</source>
        <translation>grille</translation>
    </message>
    <message>
        <source>cijfers</source>
        <translation>chiffres</translation>
    </message>
    <message>
        <source>zoek..</source>
        <translation>jouer..</translation>
    </message>
    <message>
        <source>printen</source>
        <translation>imprimer</translation>
    </message>
    <message>
        <source>bekijk groepspatronen</source>
        <translation>voir les motifs de groupes</translation>
    </message>
    <message>
        <source>opties</source>
        <translation>cand.</translation>
    </message>
    <message>
        <source>fouten</source>
        <translation>erreurs</translation>
    </message>
    <message>
        <source>aanwijzing</source>
        <translation>indice</translation>
    </message>
    <message>
        <source>speelbord</source>
        <translation>grille de jeu</translation>
    </message>
    <message>
        <source>openen</source>
        <translation>ouvrir</translation>
    </message>
    <message>
        <source>een puzzel openen</source>
        <translation>ouvrir une grille</translation>
    </message>
    <message>
        <source>opslaan</source>
        <translation>sauver</translation>
    </message>
    <message>
        <source>de puzzel opslaan</source>
        <translation>enregistrer la grille</translation>
    </message>
    <message>
        <source>help</source>
        <translation>aide</translation>
    </message>
    <message>
        <source>de handleiding openen</source>
        <translation>ouvrir le manuel</translation>
    </message>
    <message>
        <source>groepen tekenen; Shift met een pijltje zet of wist een lijn</source>
        <translation>dessiner les groupes ; Maj avec une flèche trace ou efface un trait</translation>
    </message>
    <message>
        <source>gegeven cijfers invullen</source>
        <translation>saisir les chiffres donnés</translation>
    </message>
    <message>
        <source>zoeken</source>
        <translation>résoudre</translation>
    </message>
    <message>
        <source>de puzzel oplossen</source>
        <translation>résoudre la grille</translation>
    </message>
    <message>
        <source>de puzzel afdrukken</source>
        <translation>imprimer la grille</translation>
    </message>
    <message>
        <source>groepspatronen</source>
        <translation>motifs de groupes</translation>
    </message>
    <message>
        <source>de groepspatronen bekijken</source>
        <translation>voir les motifs de groupes</translation>
    </message>
    <message>
        <source>pijltjes kiezen een vak, cijfers 1 tot 5 vullen het in</source>
        <translation>les flèches choisissent une case, les chiffres 1 à 5 la remplissent</translation>
    </message>
    <message>
        <source>de opties in de vakken tonen</source>
        <translation>afficher les candidats dans les cases</translation>
    </message>
    <message>
        <source>fouten meteen tonen</source>
        <translation>afficher les erreurs tout de suite</translation>
    </message>
    <message>
        <source>wissen</source>
        <translation>effacer</translation>
    </message>
    <message>
        <source>het bord leegmaken</source>
        <translation>vider la grille</translation>
    </message>
    <message>
        <source>opties herstellen</source>
        <translation>réinitialiser les candidats</translation>
    </message>
    <message>
        <source>de opties in de vakken opnieuw zetten</source>
        <translation>remettre les candidats dans les cases</translation>
    </message>
    <message>
        <source>een aanwijzing vragen</source>
        <translation>demander un indice</translation>
    </message>
    <message>
        <source>STORE</source>
        <translation>GARDER</translation>
    </message>
    <message>
        <source>de stand bewaren om later naar terug te gaan</source>
        <translation>garder la position pour y revenir plus tard</translation>
    </message>
    <message>
        <source>RELOAD</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>terug naar de laatst bewaarde stand</source>
        <translation>revenir à la dernière position gardée</translation>
    </message>
    <message>
        <source>website</source>
        <translation>site web</translation>
    </message>
    <message>
        <source>naar de website</source>
        <translation>vers le site web</translation>
    </message>
    <message>
        <source>versie</source>
        <translation>version</translation>
    </message>
    <message>
        <source>breder</source>
        <translation>plus large</translation>
    </message>
    <message>
        <source>een kolom erbij</source>
        <translation>une colonne de plus</translation>
    </message>
    <message>
        <source>smaller</source>
        <translation>plus étroit</translation>
    </message>
    <message>
        <source>een kolom eraf</source>
        <translation>une colonne de moins</translation>
    </message>
    <message>
        <source>hoger</source>
        <translation>plus haut</translation>
    </message>
    <message>
        <source>een rij erbij</source>
        <translation>une ligne de plus</translation>
    </message>
    <message>
        <source>lager</source>
        <translation>plus bas</translation>
    </message>
    <message>
        <source>een rij eraf</source>
        <translation>une ligne de moins</translation>
    </message>
    <message>
        <source>breedte</source>
        <translation>largeur</translation>
    </message>
    <message>
        <source>aantal kolommen</source>
        <translation>nombre de colonnes</translation>
    </message>
    <message>
        <source>hoogte</source>
        <translation>hauteur</translation>
    </message>
    <message>
        <source>aantal rijen</source>
        <translation>nombre de lignes</translation>
    </message>
    <message>
        <source>meldingen</source>
        <translation>messages</translation>
    </message>
    <message>
        <source>gegeven</source>
        <translation>donné</translation>
    </message>
    <message>
        <source>groep %1</source>
        <translation>groupe %1</translation>
    </message>
    <message>
        <source>leeg</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>opties %1</source>
        <translation>candidats %1</translation>
    </message>
    <message>
        <source>fout</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>Er is geen webbrowser gevonden om %1 te openen.</source>
        <translation>Aucun navigateur web n&apos;a été trouvé pour ouvrir %1.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>ouvrir</translation>
    </message>
    <message>
        <source>save</source>
        <translation>sauver</translation>
    </message>
    <message>
        <source>save game on disc</source>
        <translation>sauver la partie sur disque</translation>
    </message>
    <message>
        <source>open help file</source>
        <translation>ouvrir le fichier d&apos;aide</translation>
    </message>
    <message>
        <source>draw new grid</source>
        <translation>dessiner une nouvelle grille</translation>
    </message>
    <message>
        <source>add new digits</source>
        <translation>ajouter de nouveaux chiffres</translation>
    </message>
    <message>
        <source>play game</source>
        <translation>jouer la partie</translation>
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
        <translation>afficher les candidats des cases</translation>
    </message>
    <message>
        <source>show warnings</source>
        <translation>afficher les avertissements</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>effacer</translation>
    </message>
    <message>
        <source>reset opts.</source>
        <translation>RAZ cand.</translation>
    </message>
    <message>
        <source>reset options in fields</source>
        <translation>réinitialiser les candidats des cases</translation>
    </message>
    <message>
        <source>backtracking</source>
        <translation>retour arrière</translation>
    </message>
    <message>
        <source>Afdrukken is niet mogelijk: murvel-print ontbreekt of kan niet worden geladen.</source>
        <translation>Impression impossible : murvel-print est absent ou ne peut pas être chargé.</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>begonnen</source>
        <translation>commencé</translation>
    </message>
    <message>
        <source>opgelost, beste tijd %1</source>
        <translation>résolu, meilleur temps %1</translation>
    </message>
    <message>
        <source>nieuw</source>
        <translation>nouveau</translation>
    </message>
    <message>
        <source>%1, %2 bij %3, niveau %4, %5</source>
        <translation>%1, %2 sur %3, niveau %4, %5</translation>
    </message>
    <message>
        <source>Puzzel</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>Grootte</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Laatst gespeeld</source>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <source>Puzzels</source>
        <translation>Puzzles</translation>
    </message>
    <message>
        <source>Zoek op naam</source>
        <translation>Chercher par nom</translation>
    </message>
    <message>
        <source>Alle groottes</source>
        <translation>Toutes les tailles</translation>
    </message>
    <message>
        <source>Alle niveaus</source>
        <translation>Tous les niveaux</translation>
    </message>
    <message>
        <source>Elke status</source>
        <translation>Tout état</translation>
    </message>
    <message>
        <source>opgelost</source>
        <translation>résolu</translation>
    </message>
    <message>
        <source>Openen</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>afbeelding van %1</source>
        <translation>image du %1</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>murvelmate: een hulpje voor de murvelpuzzel.
Met precies één BESTAND wordt die puzzel bij het starten geopend.
Handleiding: %1</source>
        <translation>murvelmate : un assistant pour la grille murvel.
Avec exactement un FICHIER, cette grille est ouverte au démarrage.
Manuel : %1</translation>
    </message>
    <message>
        <source>BESTAND</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>het puzzelbestand dat geopend wordt</source>
        <translation>le fichier de grille à ouvrir</translation>
    </message>
    <message>
        <source>[BESTAND]</source>
        <translation>[FICHIER]</translation>
    </message>
    <message>
        <source>murvelmate: onbekende optie %1</source>
        <translation>murvelmate : option inconnue %1</translation>
    </message>
    <message>
        <source>murvelmate: één puzzelbestand tegelijk (ook %1 gegeven)</source>
        <translation>murvelmate : un seul fichier de grille à la fois (%1 donné aussi)</translation>
    </message>
    <message>
        <source>gebruik: murvelmate [--help] [--version] [BESTAND]</source>
        <translation>usage : murvelmate [--help] [--version] [FICHIER]</translation>
    </message>
</context>
<context>
    <name>Maker</name>
    <message>
        <source>Nieuwe puzzel</source>
        <translation>Nouvelle grille</translation>
    </message>
    <message>
        <source>leeg = willekeurig</source>
        <translation>vide = au hasard</translation>
    </message>
    <message>
        <source>Maken</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Kolommen:</source>
        <translation>Colonnes :</translation>
    </message>
    <message>
        <source>Rijen:</source>
        <translation>Lignes :</translation>
    </message>
    <message>
        <source>Niveau:</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <source>Zaad:</source>
        <translation>Graine :</translation>
    </message>
    <message>
        <source>&amp;Nieuwe puzzel…</source>
        <translation>&amp;Nouvelle grille…</translation>
    </message>
    <message>
        <source>&amp;Moeilijkheid</source>
        <translation>&amp;Difficulté</translation>
    </message>
    <message>
        <source>Puzzel maken…</source>
        <translation>Création de la grille…</translation>
    </message>
    <message>
        <source>Puzzel van de &amp;dag</source>
        <translation>Grille du &amp;jour</translation>
    </message>
    <message>
        <source>Puzzel van de dag %1</source>
        <translation>Grille du jour %1</translation>
    </message>
    <message>
        <source>Puzzel maken… poging %1, %2 s</source>
        <translation>Création de la grille… essai %1, %2 s</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>teken lijnen</source>
        <translation>tracer les traits</translation>
    </message>
    <message>
        <source>cijfers toevoegen</source>
        <translation>ajouter des chiffres</translation>
    </message>
    <message>
        <source>zoek oplossing..</source>
        <translation>chercher la solution..</translation>
    </message>
    <message>
        <source>fout: teveel groepen</source>
        <translation>erreur : trop de groupes</translation>
    </message>
    <message>
        <source>fout: groep &gt; 5</source>
        <translation>erreur : groupe &gt; 5</translation>
    </message>
    <message>
        <source>geen opties in veld %1</source>
        <translation>aucun candidat dans la case %1</translation>
    </message>
    <message>
        <source>geen opties in veld </source>
        <translation>aucun candidat dans la case </translation>
    </message>
    <message>
        <source>optie %1 mist in groep %2</source>
        <translation>candidat %1 absent du groupe %2</translation>
    </message>
    <message>
        <source>optie %1 mist in groep </source>
        <translation>candidat %1 absent du groupe </translation>
    </message>
    <message>
        <source>backup limit reached</source>
        <translation>limite de sauvegarde atteinte</translation>
    </message>
    <message>
        <source>stored level %1</source>
        <translation>niveau %1 gardé</translation>
    </message>
    <message>
        <source>out of backup</source>
        <translation>plus de sauvegarde</translation>
    </message>
    <message>
        <source>cel met 1 optie: %1  klik HINT of &lt;enter&gt; om cijfer in te vullen</source>
        <translation>case à 1 candidat : %1  cliquez INDICE ou &lt;Entrée&gt; pour remplir le chiffre</translation>
    </message>
    <message>
        <source>enige cel voor optie %1 klik HINT of &lt;enter&gt; om cijfer in te vullen</source>
        <translation>seule case pour le candidat %1 cliquez INDICE ou &lt;Entrée&gt; pour remplir le chiffre</translation>
    </message>
    <message>
        <source>selecteer OPTIES voor meer hulp</source>
        <translation>cochez CAND. pour plus d&apos;aide</translation>
    </message>
    <message>
        <source>blok optie killer:...klik HINT of &lt;enter&gt; om rode opties te verwijderen</source>
        <translation>tueur de candidats de bloc :...cliquez INDICE ou &lt;Entrée&gt; pour retirer les candidats rouges</translation>
    </message>
    <message>
        <source>interne blok opties:...klik HINT of &lt;enter&gt; om rode opties te verwijderen</source>
        <translation>candidats internes du bloc :...cliquez INDICE ou &lt;Entrée&gt; pour retirer les candidats rouges</translation>
    </message>
    <message>
        <source>groepOpties:...klik HINT of &lt;enter&gt; om rode opties te verwijderen</source>
        <translation>candidatsGroupe :...cliquez INDICE ou &lt;Entrée&gt; pour retirer les candidats rouges</translation>
    </message>
    <message>
        <source>geen hints gevonden</source>
        <translation>aucun indice trouvé</translation>
    </message>
    <message>
        <source>Puzzel is opgelost. gefeliciteerd !</source>
        <translation>Grille résolue. Félicitations !</translation>
    </message>
    <message>
        <source>Puzzel is opgelost.  (%1 hints)</source>
        <translation>Grille résolue.  (%1 indices)</translation>
    </message>
    <message>
        <source>precies één oplossing</source>
        <translation>exactement une solution</translation>
    </message>
    <message>
        <source>meer dan één oplossing</source>
        <translation>plus d&apos;une solution</translation>
    </message>
    <message>
        <source>geen oplossing</source>
        <translation>aucune solution</translation>
    </message>
    <message>
        <source>alle ingevulde cijfers kloppen</source>
        <translation>tous les chiffres saisis sont justes</translation>
    </message>
    <message>
        <source>de groepen zijn nog niet gevormd</source>
        <translation>les groupes ne sont pas encore formés</translation>
    </message>
    <message>
        <source>kan alleen tijdens het oplossen</source>
        <translation>possible seulement pendant la résolution</translation>
    </message>
    <message>
        <source>kan niet: %1</source>
        <translation>impossible : %1</translation>
    </message>
    <message>
        <source>1 ingevuld cijfer klopt niet</source>
        <translation>1 chiffre saisi est faux</translation>
    </message>
    <message>
        <source>%1 ingevulde cijfers kloppen niet</source>
        <translation>%1 chiffres saisis sont faux</translation>
    </message>
    <message>
        <source>eenvoudig</source>
        <translation>facile</translation>
    </message>
    <message>
        <source>gemiddeld</source>
        <translation>moyen</translation>
    </message>
    <message>
        <source>moeilijk</source>
        <translation>difficile</translation>
    </message>
    <message>
        <source>zeer moeilijk</source>
        <translation>très difficile</translation>
    </message>
    <message>
        <source>ongeldig</source>
        <translation>invalide</translation>
    </message>
    <message>
        <source>moeilijkheid: ongeldig, geen oplossing</source>
        <translation>difficulté : invalide, aucune solution</translation>
    </message>
    <message>
        <source>moeilijkheid: ongeldig, meer dan één oplossing</source>
        <translation>difficulté : invalide, plus d&apos;une solution</translation>
    </message>
    <message>
        <source>moeilijkheid: %1 %2, %3 hints (per soort: %4)</source>
        <translation>difficulté : %1 %2, %3 indices (par type : %4)</translation>
    </message>
    <message>
        <source>moeilijkheid: eerst de groepen vormen</source>
        <translation>difficulté : formez d&apos;abord les groupes</translation>
    </message>
    <message>
        <source>geen puzzel van niveau %1 (%2) op %3 x %4 gevonden na %5 pogingen</source>
        <translation>aucune grille de niveau %1 (%2) en %3 x %4 trouvée après %5 essais</translation>
    </message>
    <message>
        <source>file niet gevonden</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>foute filename</source>
        <translation>nom de fichier erroné</translation>
    </message>
    <message>
        <source>leesfout</source>
        <translation>erreur de lecture</translation>
    </message>
    <message>
        <source>foute file ID</source>
        <translation>identifiant de fichier erroné</translation>
    </message>
    <message>
        <source>puzzle opgeslagen</source>
        <translation>grille enregistrée</translation>
    </message>
    <message>
        <source>puzzel niet opgeslagen</source>
        <translation>grille non enregistrée</translation>
    </message>
    <message>
        <source>schrijffout</source>
        <translation>erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>te groot voor een puzzel</source>
        <translation>trop grand pour une grille</translation>
    </message>
    <message>
        <source>importeren mislukt: %1</source>
        <translation>échec de l&apos;importation : %1</translation>
    </message>
    <message>
        <source>plakken mislukt: %1</source>
        <translation>échec du collage : %1</translation>
    </message>
    <message>
        <source>exporteren mislukt: %1</source>
        <translation>échec de l&apos;exportation : %1</translation>
    </message>
    <message>
        <source>geëxporteerd naar %1</source>
        <translation>exporté vers %1</translation>
    </message>
    <message>
        <source>afdruk opgeslagen in %1</source>
        <translation>impression enregistrée dans %1</translation>
    </message>
    <message>
        <source>regel %1, kolom %2: %3</source>
        <translation>ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>regel %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>regel %1, kolom %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>breedte verwacht, zoals 9x9</source>
        <translation>largeur attendue, comme dans 9x9</translation>
    </message>
    <message>
        <source>hoogte verwacht, zoals 9x9</source>
        <translation>hauteur attendue, comme dans 9x9</translation>
    </message>
    <message>
        <source>breedte %1 buiten 4..15</source>
        <translation>largeur %1 hors de 4..15</translation>
    </message>
    <message>
        <source>hoogte %1 buiten 4..15</source>
        <translation>hauteur %1 hors de 4..15</translation>
    </message>
    <message>
        <source>&apos;x&apos; verwacht tussen breedte en hoogte</source>
        <translation>&apos;x&apos; attendu entre largeur et hauteur</translation>
    </message>
    <message>
        <source>onbekende modus %1 (lines, digits, search, solved)</source>
        <translation>mode inconnu %1 (lines, digits, search, solved)</translation>
    </message>
    <message>
        <source>tekst na de modus</source>
        <translation>texte après le mode</translation>
    </message>
    <message>
        <source>1 veld</source>
        <translation>1 case</translation>
    </message>
    <message>
        <source>%1 velden</source>
        <translation>%1 cases</translation>
    </message>
    <message>
        <source>label met een teken buiten ASCII</source>
        <translation>étiquette avec un caractère hors ASCII</translation>
    </message>
    <message>
        <source>rij te lang: meer dan %1</source>
        <translation>ligne trop longue : plus de %1</translation>
    </message>
    <message>
        <source>rij te kort: %1, %2 verwacht</source>
        <translation>ligne trop courte : %1, %2 attendus</translation>
    </message>
    <message>
        <source>cijfer %1 buiten 1..5</source>
        <translation>chiffre %1 hors de 1..5</translation>
    </message>
    <message>
        <source>&apos;*&apos; zonder cijfer ervoor</source>
        <translation>&apos;*&apos; sans chiffre avant</translation>
    </message>
    <message>
        <source>onbekend teken %1</source>
        <translation>caractère inconnu %1</translation>
    </message>
    <message>
        <source>teken buiten ASCII</source>
        <translation>caractère hors ASCII</translation>
    </message>
    <message>
        <source>geen puzzel: grootte verwacht, zoals 9x9</source>
        <translation>pas une grille : taille attendue, comme dans 9x9</translation>
    </message>
    <message>
        <source>te weinig rijen met groepen: %1 van %2</source>
        <translation>trop peu de lignes de groupes : %1 sur %2</translation>
    </message>
    <message>
        <source>te weinig rijen met cijfers: %1 van %2</source>
        <translation>trop peu de lignes de chiffres : %1 sur %2</translation>
    </message>
    <message>
        <source>tekst na het bord</source>
        <translation>texte après la grille</translation>
    </message>
    <message>
        <source>cijfers horen niet bij modus lines</source>
        <translation>les chiffres n&apos;appartiennent pas au mode lines</translation>
    </message>
    <message>
        <source>ingevuld cijfer (*) hoort niet bij modus digits</source>
        <translation>chiffre saisi (*) n&apos;appartient pas au mode digits</translation>
    </message>
    <message>
        <source>leeg veld in modus solved</source>
        <translation>case vide en mode solved</translation>
    </message>
    <message>
        <source>meer dan 100 groepen</source>
        <translation>plus de 100 groupes</translation>
    </message>
    <message>
        <source>groep %1 heeft %2, hoogstens 5</source>
        <translation>le groupe %1 a %2, au plus 5</translation>
    </message>
    <message>
        <source>cijfer %1 te groot voor een groep van %2</source>
        <translation>chiffre %1 trop grand pour un groupe de %2</translation>
    </message>
    <message>
        <source>cijfer %1 staat al in deze groep, op %2</source>
        <translation>le chiffre %1 est déjà dans ce groupe, en %2</translation>
    </message>
    <message>
        <source>cijfer %1 raakt dezelfde op %2</source>
        <translation>le chiffre %1 touche le même en %2</translation>
    </message>
    <message>
        <source>plaats puzzel</source>
        <translation>placer la grille</translation>
    </message>
    <message>
        <source>pagina is vol</source>
        <translation>la page est pleine</translation>
    </message>
    <message>
        <source>selecteer printer</source>
        <translation>choisir l&apos;imprimante</translation>
    </message>
    <message>
        <source>pagina te smal</source>
        <translation>page trop étroite</translation>
    </message>
    <message>
        <source>niet afgedrukt</source>
        <translation>non imprimé</translation>
    </message>
    <message>
        <source>verzonden</source>
        <translation>envoyé</translation>
    </message>
    <message>
        <source>printen mislukt</source>
        <translation>échec de l&apos;impression</translation>
    </message>
    <message>
        <source>oplossing getoond</source>
        <translation>solution affichée</translation>
    </message>
    <message>
        <source>geen hints gevonden: deze puzzel heeft meer dan één oplossing</source>
        <translation>aucun indice trouvé : cette grille a plus d&apos;une solution</translation>
    </message>
    <message>
        <source>proberen</source>
        <translation>essai</translation>
    </message>
    <message>
        <source>%1 en %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>groep %1</source>
        <translation>groupe %1</translation>
    </message>
    <message>
        <source>%1 staat in buurcel %2</source>
        <translation>%1 est dans la case voisine %2</translation>
    </message>
    <message>
        <source>%1 staat al in de groep (%2)</source>
        <translation>%1 est déjà dans le groupe (%2)</translation>
    </message>
    <message>
        <source>%1 is als optie weggestreept</source>
        <translation>%1 a été rayé comme candidat</translation>
    </message>
    <message>
        <source>%1 zijn als optie weggestreept</source>
        <translation>%1 ont été rayés comme candidats</translation>
    </message>
    <message>
        <source>%1 kan alleen nog %2 zijn: het is een groep van één cel.</source>
        <translation>%1 ne peut plus être que %2 : c&apos;est un groupe d&apos;une seule case.</translation>
    </message>
    <message>
        <source>%1 kan alleen nog %2 zijn.</source>
        <translation>%1 ne peut plus être que %2.</translation>
    </message>
    <message>
        <source>%1 kan alleen nog %2 zijn: %3.</source>
        <translation>%1 ne peut plus être que %2 : %3.</translation>
    </message>
    <message>
        <source>%1 raakt de %2 in %3</source>
        <translation>%1 touche le %2 en %3</translation>
    </message>
    <message>
        <source>%1 heeft %2 niet meer als optie</source>
        <translation>%1 n&apos;a plus %2 comme candidat</translation>
    </message>
    <message>
        <source>%1 hebben %2 niet meer als optie</source>
        <translation>%1 n&apos;ont plus %2 comme candidat</translation>
    </message>
    <message>
        <source>In %1 kan %2 alleen nog in %3.</source>
        <translation>Dans %1, %2 ne peut plus aller qu&apos;en %3.</translation>
    </message>
    <message>
        <source>In %1 kan %2 alleen nog in %3: %4.</source>
        <translation>Dans %1, %2 ne peut plus aller qu&apos;en %3 : %4.</translation>
    </message>
    <message>
        <source>%1 kan daar alleen nog in %2</source>
        <translation>%1 ne peut plus y aller qu&apos;en %2</translation>
    </message>
    <message>
        <source>%1 raakt elke cel van %2 waar het cijfer nog kan staan: %3. Een van die cellen krijgt het cijfer, dus %1 kan geen %4 zijn.</source>
        <translation>%1 touche chaque case de %2 où le chiffre peut encore aller : %3. L&apos;une de ces cases reçoit le chiffre, donc %1 ne peut pas être %4.</translation>
    </message>
    <message>
        <source>%1 verliest %2</source>
        <translation>%1 perd %2</translation>
    </message>
    <message>
        <source>In %1 kunnen %2 samen alleen %3 zijn, dus die cijfers staan daar en nergens anders in de groep: %4.</source>
        <translation>Dans %1, %2 ensemble ne peuvent être que %3, donc ces chiffres sont là et nulle part ailleurs dans le groupe : %4.</translation>
    </message>
    <message>
        <source>%1 kan daar alleen in %2</source>
        <translation>%1 ne peut y aller qu&apos;en %2</translation>
    </message>
    <message>
        <source>%1 raken elkaar of delen een groep, dus hebben ze verschillende cijfers; samen kunnen ze alleen %2 zijn, zodat elk van die cijfers er precies één keer in staat. %3, en %4 raakt die cellen of deelt er de groep mee. Dus %4 kan geen %5 zijn.</source>
        <translation>%1 se touchent ou partagent un groupe, donc leurs chiffres diffèrent ; ensemble ils ne peuvent être que %2, si bien que chacun de ces chiffres y figure exactement une fois. %3, et %4 touche ces cases ou partage leur groupe. Donc %4 ne peut pas être %5.</translation>
    </message>
    <message>
        <source>Stel dat %1 %2 is: dan loopt elke verdere keuze vast, maar dat blijkt pas na alles doorzoeken, niet uit een korte redenering. De puzzel heeft één oplossing, en daarin is %1 geen %2.</source>
        <translation>Supposons que %1 soit %2 : alors tout choix suivant mène à une impasse, mais cela n&apos;apparaît qu&apos;après une recherche complète, pas par un court raisonnement. La grille a une solution, et %1 n&apos;y est pas %2.</translation>
    </message>
    <message>
        <source>%1 = %2 (enige plek voor %2 in %3)</source>
        <translation>%1 = %2 (seule place pour %2 dans %3)</translation>
    </message>
    <message>
        <source>%1 = %2 (enige optie)</source>
        <translation>%1 = %2 (seul candidat)</translation>
    </message>
    <message>
        <source>Stel dat %1 %2 is. Dan heeft %3 geen enkele optie meer. Dat kan niet, dus %1 is geen %2.</source>
        <translation>Supposons que %1 soit %2. Alors %3 n&apos;a plus aucun candidat. C&apos;est impossible, donc %1 n&apos;est pas %2.</translation>
    </message>
    <message>
        <source>Stel dat %1 %2 is. Dan kan %3 nergens meer in %4. Dat kan niet, dus %1 is geen %2.</source>
        <translation>Supposons que %1 soit %2. Alors %3 ne peut plus aller nulle part dans %4. C&apos;est impossible, donc %1 n&apos;est pas %2.</translation>
    </message>
    <message>
        <source>Stel dat %1 %2 is. Dan volgt: %3. Dan heeft %4 geen enkele optie meer. Dat kan niet, dus %1 is geen %2.</source>
        <translation>Supposons que %1 soit %2. Il s&apos;ensuit : %3. Alors %4 n&apos;a plus aucun candidat. C&apos;est impossible, donc %1 n&apos;est pas %2.</translation>
    </message>
    <message>
        <source>Stel dat %1 %2 is. Dan volgt: %3. Dan kan %4 nergens meer in %5. Dat kan niet, dus %1 is geen %2.</source>
        <translation>Supposons que %1 soit %2. Il s&apos;ensuit : %3. Alors %4 ne peut plus aller nulle part dans %5. C&apos;est impossible, donc %1 n&apos;est pas %2.</translation>
    </message>
    <message>
        <source>schrijffout: geen gewoon bestand</source>
        <translation>erreur d&apos;écriture : pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>standaarduitvoer: schrijffout</source>
        <translation>sortie standard : erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>ingelezen: %1 x %2, %3 groepen, %4 cijfers</source>
        <translation>lu : %1 x %2, %3 groupes, %4 chiffres</translation>
    </message>
    <message>
        <source>ingelezen: %1 x %2, %3 groepen, %4 cijfers; %5 cellen onzeker</source>
        <translation>lu : %1 x %2, %3 groupes, %4 chiffres ; %5 cases incertaines</translation>
    </message>
    <message>
        <source>ingelezen: %1 x %2, %3, %4</source>
        <translation>lu : %1 x %2, %3, %4</translation>
    </message>
    <message>
        <source>ingelezen: %1 x %2, %3, %4; %5</source>
        <translation>lu : %1 x %2, %3, %4 ; %5</translation>
    </message>
    <message>
        <source>%1 groep</source>
        <translation>%1 groupe</translation>
    </message>
    <message>
        <source>%1 groepen</source>
        <translation>%1 groupes</translation>
    </message>
    <message>
        <source>%1 cijfers</source>
        <translation>%1 chiffres</translation>
    </message>
    <message>
        <source>%1 cellen onzeker</source>
        <translation>%1 cases incertaines</translation>
    </message>
    <message>
        <source>%1 cijfer</source>
        <translation>%1 chiffre</translation>
    </message>
    <message>
        <source>%1 cel onzeker</source>
        <translation>%1 case incertaine</translation>
    </message>
    <message>
        <source>onzeker: %1</source>
        <translation>incertain : %1</translation>
    </message>
    <message>
        <source>leeg bestand</source>
        <translation>fichier vide</translation>
    </message>
    <message>
        <source>lege afbeelding</source>
        <translation>image vide</translation>
    </message>
    <message>
        <source>afbeelding te groot: meer dan 50 megapixels</source>
        <translation>image trop grande : plus de 50 mégapixels</translation>
    </message>
    <message>
        <source>geen afbeelding die gelezen kan worden (PNG of JPEG)</source>
        <translation>pas une image lisible (PNG ou JPEG)</translation>
    </message>
    <message>
        <source>geen afbeelding die gelezen kan worden</source>
        <translation>pas une image lisible</translation>
    </message>
    <message>
        <source>geen puzzel gevonden in de afbeelding</source>
        <translation>aucune grille trouvée dans l&apos;image</translation>
    </message>
    <message>
        <source>bord van %1 x %2 cellen gevonden; kolommen en rijen moeten 4 tot 15 zijn</source>
        <translation>grille de %1 x %2 cases trouvée ; colonnes et lignes doivent être de 4 à 15</translation>
    </message>
    <message>
        <source>groep van %1 cellen bij %2, hoogstens 5</source>
        <translation>groupe de %1 cases en %2, au plus 5</translation>
    </message>
    <message>
        <source>cijfer %1 op %2 te groot voor een groep van %3 cellen</source>
        <translation>chiffre %1 en %2 trop grand pour un groupe de %3 cases</translation>
    </message>
    <message>
        <source>cijfer %1 op %2 te groot voor een groep van 1 cel</source>
        <translation>chiffre %1 en %2 trop grand pour un groupe d&apos;une case</translation>
    </message>
    <message>
        <source>meer groepen dan een puzzel kan hebben</source>
        <translation>plus de groupes qu&apos;une grille ne peut en avoir</translation>
    </message>
    <message>
        <source>afbeelding lezen…</source>
        <translation>lecture de l&apos;image…</translation>
    </message>
    <message>
        <source>afbeelding te groot</source>
        <translation>image trop grande</translation>
    </message>
    <message>
        <source>%1 kan niet in %2: dat is een gegeven cijfer</source>
        <translation>%1 ne peut pas aller en %2 : c&apos;est un chiffre donné</translation>
    </message>
    <message>
        <source>%1 kan niet in %2: daar staat al een %3</source>
        <translation>%1 ne peut pas aller en %2 : il y a déjà un %3</translation>
    </message>
    <message>
        <source>%1 kan niet in %2: de groep heeft maar %3 cellen</source>
        <translation>%1 ne peut pas aller en %2 : le groupe n&apos;a que %3 cases</translation>
    </message>
    <message>
        <source>%1 kan niet in %2: de groep heeft maar 1 cel</source>
        <translation>%1 ne peut pas aller en %2 : le groupe n&apos;a qu&apos;une case</translation>
    </message>
    <message>
        <source>%1 kan niet in %2: %3 heeft al een %1</source>
        <translation>%1 ne peut pas aller en %2 : %3 a déjà un %1</translation>
    </message>
    <message>
        <source>%1 kan niet in %2: die optie is weggestreept</source>
        <translation>%1 ne peut pas aller en %2 : ce candidat est rayé</translation>
    </message>
    <message>
        <source>geen puzzel van de dag gevonden</source>
        <translation>aucune grille du jour trouvée</translation>
    </message>
    <message>
        <source>het gelezen bord heeft geen oplossing</source>
        <translation>la grille lue n’a pas de solution</translation>
    </message>
    <message>
        <source>cel met 1 optie: %1</source>
        <translation>case avec 1 option : %1</translation>
    </message>
    <message>
        <source>enige cel voor optie %1</source>
        <translation>seule case pour l&apos;option %1</translation>
    </message>
    <message>
        <source>blok optie killer:...</source>
        <translation>tueur d&apos;options de bloc :...</translation>
    </message>
    <message>
        <source>interne blok opties:...</source>
        <translation>options internes de bloc :...</translation>
    </message>
    <message>
        <source>groepOpties:...</source>
        <translation>options de groupe :...</translation>
    </message>
    <message>
        <source>buur opties:...</source>
        <translation>ensemble voisin :...</translation>
    </message>
    <message>
        <source>proberen:...</source>
        <translation>essai :...</translation>
    </message>
    <message>
        <source>bedoelt u %1?</source>
        <translation>vouliez-vous dire %1 ?</translation>
    </message>
    <message>
        <source>groep van %1 bij %2</source>
        <translation>groupe de %1 en %2</translation>
    </message>
    <message>
        <source>%1 in %2 past niet in een groep van %3</source>
        <translation>%1 en %2 ne tient pas dans un groupe de %3</translation>
    </message>
    <message>
        <source>%1 in %2 raakt de %1 in %3</source>
        <translation>%1 en %2 touche le %1 en %3</translation>
    </message>
    <message>
        <source>%1 in %2 staat al in de groep, in %3</source>
        <translation>%1 en %2 est déjà dans le groupe, en %3</translation>
    </message>
    <message>
        <source>precies één oplossing · niveau %1 (%2)</source>
        <translation>exactement une solution · niveau %1 (%2)</translation>
    </message>
    <message>
        <source>nog onbeslist: te veel mogelijkheden</source>
        <translation>pas encore tranché : trop de possibilités</translation>
    </message>
    <message>
        <source>cel met 1 optie</source>
        <translation>case à 1 option</translation>
    </message>
    <message>
        <source>enige cel voor optie</source>
        <translation>seule case pour l&apos;option</translation>
    </message>
    <message>
        <source>blok optie killer</source>
        <translation>tueur d&apos;options de bloc</translation>
    </message>
    <message>
        <source>interne blok opties</source>
        <translation>options internes de bloc</translation>
    </message>
    <message>
        <source>groepOpties</source>
        <translation>optionsGroupe</translation>
    </message>
    <message>
        <source>buur opties</source>
        <translation>options voisines</translation>
    </message>
    <message>
        <source>geen puzzel: elke groep in de afbeelding is één cel</source>
        <translation>pas un puzzle : chaque groupe de l’image est une seule case</translation>
    </message>
    <message>
        <source>geen puzzel: wat in de afbeelding staat heeft geen oplossing</source>
        <translation>pas un puzzle : ce que montre l’image n’a pas de solution</translation>
    </message>
    <message>
        <source>onleesbaar antwoord van de afbeeldinglezer</source>
        <translation>réponse illisible du lecteur d’images</translation>
    </message>
    <message>
        <source>de afbeeldinglezer murvel-read ontbreekt of start niet</source>
        <translation>le lecteur d’images murvel-read est absent ou ne démarre pas</translation>
    </message>
    <message>
        <source>de afbeeldinglezer is vastgelopen</source>
        <translation>le lecteur d’images a planté</translation>
    </message>
    <message>
        <source>de afbeeldinglezer had te veel tijd nodig</source>
        <translation>le lecteur d’images a manqué de temps</translation>
    </message>
    <message>
        <source>de afbeeldinglezer had te veel geheugen nodig</source>
        <translation>le lecteur d’images a manqué de mémoire</translation>
    </message>
    <message>
        <source>afbeelding lezen afgebroken</source>
        <translation>lecture de l’image annulée</translation>
    </message>
    <message>
        <source>code klopt niet: teken %1</source>
        <translation>code erroné : caractère %1</translation>
    </message>
    <message>
        <source>code klopt niet: te kort</source>
        <translation>code erroné : trop court</translation>
    </message>
    <message>
        <source>code klopt niet</source>
        <translation>code erroné</translation>
    </message>
    <message>
        <source>geen puzzelcode: begint niet met MV1-</source>
        <translation>pas un code de grille : ne commence pas par MV1-</translation>
    </message>
    <message>
        <source>puzzelcode van een nieuwere versie</source>
        <translation>code de grille d’une version plus récente</translation>
    </message>
    <message>
        <source>geen code: eerst de groepen vormen</source>
        <translation>pas de code : formez d’abord les groupes</translation>
    </message>
    <message>
        <source>een afbeelding, geen puzzel</source>
        <translation>une image, pas une grille</translation>
    </message>
    <message>
        <source>code gekopieerd: %1</source>
        <translation>code copié : %1</translation>
    </message>
    <message>
        <source>kan alleen bij het invoeren van cijfers</source>
        <translation>seulement pendant la saisie des chiffres</translation>
    </message>
    <message>
        <source>gegeven %1 in %2</source>
        <translation>donnée %1 en %2</translation>
    </message>
    <message>
        <source>overbodig: %1</source>
        <translation>superflus : %1</translation>
    </message>
    <message>
        <source>geen overbodige cijfers</source>
        <translation>aucun chiffre superflu</translation>
    </message>
    <message>
        <source>1 cijfer weggehaald</source>
        <translation>1 chiffre retiré</translation>
    </message>
    <message>
        <source>%1 cijfers weggehaald</source>
        <translation>%1 chiffres retirés</translation>
    </message>
    <message>
        <source>afbeelding niet overgenomen</source>
        <translation>image non reprise</translation>
    </message>
    <message>
        <source>eerst de groepen vormen</source>
        <translation>formez d’abord les groupes</translation>
    </message>
    <message>
        <source>boekje: %1: %2</source>
        <translation>livret : %1 : %2</translation>
    </message>
    <message>
        <source>boekje geschreven: %1 (%2 puzzels)</source>
        <translation>livret écrit : %1 (%2 grilles)</translation>
    </message>
    <message>
        <source>boekje: schrijffout</source>
        <translation>livret : erreur d’écriture</translation>
    </message>
    <message>
        <source>boekje: geen puzzels</source>
        <translation>livret : aucune grille</translation>
    </message>
    <message>
        <source>boekje: geen puzzel van niveau %1 gevonden</source>
        <translation>livret : aucune grille de niveau %1 trouvée</translation>
    </message>
    <message>
        <source>boekje: %1: file niet gevonden</source>
        <translation>livret : %1 : fichier introuvable</translation>
    </message>
    <message>
        <source>%1 · niveau %2 %3</source>
        <translation>%1 · niveau %2 %3</translation>
    </message>
    <message>
        <source>%1 puzzels</source>
        <translation>%1 grilles</translation>
    </message>
    <message>
        <source>1 puzzel</source>
        <translation>1 grille</translation>
    </message>
    <message>
        <source>oplossingen vanaf pagina %1</source>
        <translation>solutions à partir de la page %1</translation>
    </message>
    <message>
        <source>Oplossingen</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>een oplossing; niet gezocht naar een tweede</source>
        <translation>une solution ; pas de deuxième cherchée</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>code klopt niet: te lang</source>
        <translation>code erroné : trop long</translation>
    </message>
    <message>
        <source>murvelmate: %1</source>
        <translation>murvelmate: %1</translation>
    </message>
    <message>
        <source>buur opties: %1 kan geen %2 zijn...klik de lamp of &lt;enter&gt; om rode opties te verwijderen</source>
        <translation>candidats voisins : %1 ne peut pas être %2...cliquez la lampe ou &lt;Entrée&gt; pour retirer les candidats rouges</translation>
    </message>
    <message>
        <source>proberen: %1 kan geen %2 zijn...klik de lamp of &lt;enter&gt; om rode opties te verwijderen</source>
        <translation>essai : %1 ne peut pas être %2...cliquez la lampe ou &lt;Entrée&gt; pour retirer les candidats rouges</translation>
    </message>
    <message>
        <source>%1 heeft geen enkele optie meer: elk cijfer dat de groep toelaat, staat al in de groep of in een cel die %1 raakt.</source>
        <translation>%1 n&apos;a plus aucun candidat : chaque chiffre que le groupe permet est déjà dans le groupe ou dans une case qui touche %1.</translation>
    </message>
    <message>
        <source>In %1 kan %2 nergens meer staan: geen lege cel van de groep heeft %2 nog als optie.</source>
        <translation>Dans %1, %2 n&apos;a plus de place : aucune case vide du groupe n&apos;a encore %2 comme candidat.</translation>
    </message>
</context>
<context>
    <name>Patterns</name>
    <message>
        <source>terug naar puzzel</source>
        <translation>retour à la grille</translation>
    </message>
    <message>
        <source>murvel scan pattern viewer</source>
        <translation>visionneuse des motifs de recherche murvel</translation>
    </message>
    <message>
        <source>groupSize</source>
        <translation>tailleGroupe</translation>
    </message>
    <message>
        <source>patternNr</source>
        <translation>motifNo</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>remise</translation>
    </message>
    <message>
        <source>left top = (-3,-3)</source>
        <translation>haut gauche = (-3,-3)</translation>
    </message>
    <message>
        <source>group cell</source>
        <translation>case du groupe</translation>
    </message>
    <message>
        <source>test cell</source>
        <translation>case testée</translation>
    </message>
</context>
<context>
    <name>PlaySession</name>
    <message>
        <source>De oplossingen in %1 konden niet worden gelezen: het bestand is beschadigd en staat nu opzij als %2.</source>
        <translation>Les solutions de %1 n’ont pas pu être lues : le fichier est endommagé et a été mis de côté sous le nom %2.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>terug naar puzzel</source>
        <translation>retour à la grille</translation>
    </message>
    <message>
        <source>printer</source>
        <translation>imprimante</translation>
    </message>
    <message>
        <source>selecteren</source>
        <translation>choisir</translation>
    </message>
    <message>
        <source>pagina</source>
        <translation>page</translation>
    </message>
    <message>
        <source>breedte</source>
        <translation>largeur</translation>
    </message>
    <message>
        <source>hoogte</source>
        <translation>hauteur</translation>
    </message>
    <message>
        <source>puzzel</source>
        <translation>grille</translation>
    </message>
    <message>
        <source>afdrukken</source>
        <translation>imprimer</translation>
    </message>
    <message>
        <source>alles wissen</source>
        <translation>tout effacer</translation>
    </message>
    <message>
        <source>print </source>
        <translation>imprimer </translation>
    </message>
    <message>
        <source>print options</source>
        <translation>imprimer les candidats</translation>
    </message>
</context>
<context>
    <name>PuzzleCommands</name>
    <message>
        <source>Waarom?</source>
        <translation>Pourquoi ?</translation>
    </message>
    <message>
        <source>&amp;Diepe hints</source>
        <translation>Indices &amp;approfondis</translation>
    </message>
    <message>
        <source>&amp;Waarom?</source>
        <translation>&amp;Pourquoi ?</translation>
    </message>
    <message>
        <source>&amp;Statistieken…</source>
        <translation>&amp;Statistiques…</translation>
    </message>
    <message>
        <source>Er is geen hint: klik de lamp of &lt;enter&gt; om er een te vragen.</source>
        <translation>Il n&apos;y a pas d&apos;indice : cliquez la lampe ou &lt;Entrée&gt; pour en demander un.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l&apos;aide, options propres à Qt comprises.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Afficher les informations de version.</translation>
    </message>
</context>
<context>
    <name>ReadingCheck</name>
    <message>
        <source>Gelezen bord</source>
        <translation>Grille lue</translation>
    </message>
    <message>
        <source>%1: leeg</source>
        <translation>%1 : vide</translation>
    </message>
    <message>
        <source>%1: %2 met potlood</source>
        <translation>%1 : %2 au crayon</translation>
    </message>
    <message>
        <source>%1: %2 gedrukt</source>
        <translation>%1 : %2 imprimé</translation>
    </message>
    <message>
        <source>, onzeker</source>
        <translation>, incertain</translation>
    </message>
    <message>
        <source>, grens rechts</source>
        <translation>, bordure à droite</translation>
    </message>
    <message>
        <source>, grens onder</source>
        <translation>, bordure en dessous</translation>
    </message>
    <message>
        <source>Gelezen afbeelding</source>
        <translation>Image lue</translation>
    </message>
    <message>
        <source>De afbeelding met het gevonden bord en rooster; onzekere vakjes oranje.</source>
        <translation>L’image avec la grille trouvée ; cases incertaines en orange.</translation>
    </message>
    <message>
        <source>Afbeelding controleren</source>
        <translation>Vérifier l’image</translation>
    </message>
    <message>
        <source>Klik een vakje en tik 1 tot 5 om het cijfer te veranderen, 0 of Delete om het te wissen. Klik een rand tussen twee vakjes (of Ctrl+pijl) om een groepsgrens te zetten of weg te halen. Oranje vakjes zijn onzeker.</source>
        <translation>Cliquez une case et tapez 1 à 5 pour changer son chiffre, 0 ou Suppr pour l’effacer. Cliquez un bord entre deux cases (ou Ctrl+flèche) pour poser ou retirer une bordure de groupe. Les cases orange sont incertaines.</translation>
    </message>
    <message>
        <source>Overnemen</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <source>De statistieken kunnen niet worden bijgehouden: de map %1 kan niet worden gemaakt.</source>
        <translation>Les statistiques ne peuvent pas être tenues : le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden bijgehouden: %1 is alleen-lezen.</source>
        <translation>Les statistiques ne peuvent pas être tenues : %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden bijgehouden: het SQLite-stuurprogramma van Qt ontbreekt.</source>
        <translation>Les statistiques ne peuvent pas être tenues : le pilote SQLite de Qt manque.</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden bijgehouden: %1</source>
        <translation>Les statistiques ne peuvent pas être tenues : %1</translation>
    </message>
    <message>
        <source>De statistieken kunnen nu niet worden bijgehouden: %1</source>
        <translation>Les statistiques ne peuvent pas être tenues pour l&apos;instant : %1</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden bijgehouden: %1 komt van een nieuwere versie van murvelmate.</source>
        <translation>Les statistiques ne peuvent pas être tenues : %1 provient d&apos;une version plus récente de murvelmate.</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden bijgehouden: %1 is geen database van murvelmate en kan niet opzij worden gezet.</source>
        <translation>Les statistiques ne peuvent pas être tenues : %1 n&apos;est pas une base de données de murvelmate et ne peut pas être mise de côté.</translation>
    </message>
    <message>
        <source>De database met statistieken is bezet; wat nu wordt opgelost, wordt later bewaard.</source>
        <translation>La base de données des statistiques est occupée ; ce qui est résolu maintenant sera enregistré plus tard.</translation>
    </message>
    <message>
        <source>De statistieken kunnen nu niet worden gelezen: %1 is bezet.</source>
        <translation>Les statistiques ne peuvent pas être lues maintenant : %1 est occupé.</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden gelezen: %1 is beschadigd.</source>
        <translation>Les statistiques ne peuvent pas être lues : %1 est endommagé.</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden gelezen: %1 is de database van een ander programma.</source>
        <translation>Les statistiques ne peuvent pas être lues : %1 est la base de données d&apos;un autre programme.</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden gelezen: %1</source>
        <translation>Les statistiques ne peuvent pas être lues : %1</translation>
    </message>
    <message>
        <source>%1 is alleen-lezen: de statistieken worden getoond, maar nieuwe oplossingen worden niet bewaard.</source>
        <translation>%1 est en lecture seule : les statistiques sont affichées, mais les nouvelles résolutions ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>%1 was beschadigd en staat nu opzij als %2; de statistieken beginnen opnieuw.</source>
        <translation>%1 était endommagé et est maintenant mis de côté sous %2 ; les statistiques repartent de zéro.</translation>
    </message>
    <message>
        <source>%1 is de database van een ander programma en staat nu opzij als %2; de statistieken beginnen opnieuw.</source>
        <translation>%1 est la base de données d&apos;un autre programme et est maintenant mis de côté sous %2 ; les statistiques repartent de zéro.</translation>
    </message>
</context>
<context>
    <name>Setter</name>
    <message>
        <source>zonder %1 blijft het niveau %2</source>
        <translation>sans %1 le niveau reste %2</translation>
    </message>
    <message>
        <source>zonder %1 wordt het lager</source>
        <translation>sans %1 il baisse</translation>
    </message>
    <message>
        <source>zonder %1 wordt het hoger</source>
        <translation>sans %1 il monte</translation>
    </message>
    <message>
        <source>&amp;Verschil tonen</source>
        <translation>Montrer la &amp;différence</translation>
    </message>
    <message>
        <source>&amp;Maak uniek</source>
        <translation>Rendre &amp;unique</translation>
    </message>
    <message>
        <source>Over&amp;bodige cijfers</source>
        <translation>Chiffres &amp;superflus</translation>
    </message>
    <message>
        <source>Overbodige cijfers &amp;weghalen</source>
        <translation>&amp;Retirer les chiffres superflus</translation>
    </message>
    <message>
        <source>Oplossings&amp;pad…</source>
        <translation>&amp;Chemin de solution…</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>&amp;Controleren</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>&amp;Oplossing tonen</source>
        <translation>Afficher la &amp;solution</translation>
    </message>
    <message>
        <source>&amp;Eén cijfer onthullen</source>
        <translation>&amp;Dévoiler un chiffre</translation>
    </message>
    <message>
        <source>Tekst (*.txt)</source>
        <translation>Texte (*.txt)</translation>
    </message>
    <message>
        <source>PNG-afbeelding (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG-afbeelding, dubbele grootte (*.png)</source>
        <translation>Image PNG, taille double (*.png)</translation>
    </message>
    <message>
        <source>PDF, A4 (*.pdf)</source>
        <translation>PDF, A4 (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Importeren…</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>&amp;Exporteren…</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>&amp;Kopiëren</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Plakken</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Importeren</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Alle bestanden (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Exporteren</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>%1 bestaat al. Vervangen?</source>
        <translation>%1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Vervangen</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>murvel puzzel (*.murv)</source>
        <translation>grille murvel (*.murv)</translation>
    </message>
    <message>
        <source>Wijzigingen opslaan?</source>
        <translation>Enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Openen</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Opslaan als</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Afdruk opslaan als PDF</source>
        <translation>Enregistrer l&apos;impression en PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Over murvelmate</source>
        <translation>À propos de murvelmate</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;murvelmate&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Een hulpje voor de murvelpuzzel: groepen tekenen, cijfers invullen, oplossen met hints, bestanden en printen.&lt;/p&gt;&lt;p&gt;Licentie: %2&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;murvelmate&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Un assistant pour la grille murvel : dessiner les groupes, saisir les chiffres, résoudre avec des indices, fichiers et impression.&lt;/p&gt;&lt;p&gt;Licence : %2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Bestand</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Openen…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>&amp;Recente bestanden</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>Op&amp;slaan</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Opslaan &amp;als…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Af&amp;drukken…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Afs&amp;luiten</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Be&amp;werken</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Ongedaan maken</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Opn&amp;ieuw</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Puzzel</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Handleiding</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <source>&amp;Over murvelmate</source>
        <translation>À &amp;propos de murvelmate</translation>
    </message>
    <message>
        <source>Systeem</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>(leeg)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>Bo&amp;rd</source>
        <translation>&amp;Plateau</translation>
    </message>
    <message>
        <source>&amp;Rooster tekenen</source>
        <translation>Dessiner la &amp;grille</translation>
    </message>
    <message>
        <source>&amp;Cijfers geven</source>
        <translation>Saisir les &amp;chiffres donnés</translation>
    </message>
    <message>
        <source>&amp;Zoeken</source>
        <translation>&amp;Résoudre</translation>
    </message>
    <message>
        <source>&amp;Opties tonen</source>
        <translation>Afficher les &amp;candidats</translation>
    </message>
    <message>
        <source>&amp;Fouten tonen</source>
        <translation>Afficher les &amp;erreurs</translation>
    </message>
    <message>
        <source>&amp;Aanwijzing</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Stand &amp;bewaren (STORE)</source>
        <translation>&amp;Garder la position (GARDER)</translation>
    </message>
    <message>
        <source>Stand &amp;terugzetten (RELOAD)</source>
        <translation>&amp;Revenir à la position (RETOUR)</translation>
    </message>
    <message>
        <source>Bord &amp;wissen (clear)</source>
        <translation>&amp;Vider la grille (effacer)</translation>
    </message>
    <message>
        <source>Opties &amp;herstellen (reset opts.)</source>
        <translation>Ré&amp;initialiser les candidats (RAZ cand.)</translation>
    </message>
    <message>
        <source>Kolom &amp;erbij</source>
        <translation>Ajouter une &amp;colonne</translation>
    </message>
    <message>
        <source>Kolom er&amp;af</source>
        <translation>Retirer une c&amp;olonne</translation>
    </message>
    <message>
        <source>Rij e&amp;rbij</source>
        <translation>Ajouter une &amp;ligne</translation>
    </message>
    <message>
        <source>Rij era&amp;f</source>
        <translation>Retirer une lig&amp;ne</translation>
    </message>
    <message>
        <source>&amp;Groepspatronen…</source>
        <translation>&amp;Motifs de groupes…</translation>
    </message>
    <message>
        <source>B&amp;eeld</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Thema</source>
        <translation>&amp;Thème</translation>
    </message>
    <message>
        <source>&amp;Klassiek</source>
        <translation>&amp;Classique</translation>
    </message>
    <message>
        <source>&amp;Licht</source>
        <translation>C&amp;lair</translation>
    </message>
    <message>
        <source>&amp;Donker</source>
        <translation>&amp;Sombre</translation>
    </message>
    <message>
        <source>&amp;Hoog contrast</source>
        <translation>Contraste &amp;élevé</translation>
    </message>
    <message>
        <source>&amp;Systeem</source>
        <translation>&amp;Système</translation>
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
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>&amp;Uitzoomen</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Kleurenblind-veilig</source>
        <translation>Adapté aux &amp;daltoniens</translation>
    </message>
    <message>
        <source>%1 is intussen door een ander programma gewijzigd. Toch opslaan?</source>
        <translation>%1 a été modifié entre-temps par un autre programme. Enregistrer quand même ?</translation>
    </message>
    <message>
        <source>Toch opslaan</source>
        <translation>Enregistrer quand même</translation>
    </message>
    <message>
        <source>&amp;Afbeelding importeren…</source>
        <translation>Importer une &amp;image…</translation>
    </message>
    <message>
        <source>Afbeelding importeren</source>
        <translation>Importer une image</translation>
    </message>
    <message>
        <source>Afbeeldingen</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>&amp;Gelijke cijfers tonen</source>
        <translation>Afficher les chiffres &amp;identiques</translation>
    </message>
    <message>
        <source>Groep van de &amp;selectie tonen</source>
        <translation>Afficher le groupe de la &amp;sélection</translation>
    </message>
    <message>
        <source>&amp;Timer tonen</source>
        <translation>Afficher le &amp;chronomètre</translation>
    </message>
    <message>
        <source>&amp;Uitleg in de statusbalk</source>
        <translation>&amp;Aide dans la barre d&apos;état</translation>
    </message>
    <message>
        <source>Sleep langs de randen om groepen te tekenen; daarna cijfers</source>
        <translation>Glissez le long des bords pour dessiner les groupes ; puis chiffres</translation>
    </message>
    <message>
        <source>Typ cijfers in de gekozen cel; lamp of Enter geeft een hint; rechtsklik streept een optie weg</source>
        <translation>Tapez des chiffres dans la case choisie ; la lampe ou Entrée donne un indice ; un clic droit raye un candidat</translation>
    </message>
    <message>
        <source>Het herstelbestand %1 komt van een nieuwere versie van murvelmate en wordt niet geladen; het blijft bewaard.</source>
        <translation>Le fichier de récupération %1 provient d&apos;une version plus récente de murvelmate et n&apos;est pas chargé ; il est conservé.</translation>
    </message>
    <message>
        <source>Het herstelbestand %1 is beschadigd en wordt niet geladen; het blijft bewaard.</source>
        <translation>Le fichier de récupération %1 est endommagé et n&apos;est pas chargé ; il est conservé.</translation>
    </message>
    <message>
        <source>Dit wist alle cijfers van de puzzel. Doorgaan?</source>
        <translation>Cela efface tous les chiffres de la grille. Continuer ?</translation>
    </message>
    <message>
        <source>Dit wist alle ingevulde cijfers van de puzzel. Doorgaan?</source>
        <translation>Cela efface tous les chiffres saisis. Continuer ?</translation>
    </message>
    <message>
        <source>&amp;Doorgaan</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>&amp;Annuleren</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;niet meer vragen</source>
        <translation>&amp;ne plus demander</translation>
    </message>
    <message>
        <source>De cijfers zijn gewist; Ctrl+Z brengt ze terug</source>
        <translation>Les chiffres sont effacés ; Ctrl+Z les rétablit</translation>
    </message>
    <message>
        <source>Er is niet-opgeslagen werk aan %1 van %2. Herstellen?</source>
        <translation>Il y a du travail non enregistré sur %1 du %2. Le récupérer ?</translation>
    </message>
    <message>
        <source>Typ de gegeven cijfers; daarna %1</source>
        <translation>Tapez les chiffres donnés ; puis %1</translation>
    </message>
    <message>
        <source>Opgelost! Een nieuwe puzzel staat in het menu %1</source>
        <translation>Résolu ! Un nouveau puzzle se trouve dans le menu %1</translation>
    </message>
    <message>
        <source>een nieuwe puzzel</source>
        <translation>un nouveau puzzle</translation>
    </message>
    <message>
        <source>murvel files (%1)</source>
        <translation>fichiers murvel (%1)</translation>
    </message>
    <message>
        <source>Afbeelding lezen…</source>
        <translation>Lecture de l’image…</translation>
    </message>
    <message>
        <source>&amp;Passend</source>
        <translation>&amp;Ajusté</translation>
    </message>
    <message>
        <source>&amp;Oordeel in de statusbalk</source>
        <translation>&amp;Verdict dans la barre d&apos;état</translation>
    </message>
    <message>
        <source>&amp;Puzzels…</source>
        <translation>&amp;Puzzles…</translation>
    </message>
    <message>
        <source>U was aan %1 begonnen (%2 op de klok). Verder waar u gebleven was?</source>
        <translation>Vous aviez commencé %1 (%2 au chronomètre). Reprendre où vous en étiez ?</translation>
    </message>
    <message>
        <source>Verder</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Opnieuw beginnen</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Optie weg&amp;strepen</source>
        <translation>&amp;Barrer une option</translation>
    </message>
    <message>
        <source>Optie %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>&amp;Opslaan</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Niet opslaan</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>De rode opties staan hier in oranje gestippelde kaders</source>
        <translation>Les candidats rouges sont ici dans des cadres orange en pointillés</translation>
    </message>
</context>
<context>
    <name>SolutionPath</name>
    <message>
        <source>Oplossingspad</source>
        <translation>Chemin de solution</translation>
    </message>
    <message>
        <source>Stappen</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Soort</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Cellen</source>
        <translation>Cases</translation>
    </message>
    <message>
        <source>Uitleg</source>
        <translation>Explication</translation>
    </message>
    <message>
        <source>Bord voor de stap</source>
        <translation>Grille avant l&apos;étape</translation>
    </message>
    <message>
        <source>&amp;Ga hierheen</source>
        <translation>&amp;Aller ici</translation>
    </message>
    <message>
        <source>&amp;Kopiëren</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Sluiten</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>%1 ingevulde cijfers kloppen niet met de oplossing. Naar deze stap gaan zonder die cijfers?</source>
        <translation>%1 chiffres saisis ne concordent pas avec la solution. Aller à cette étape sans ces chiffres ?</translation>
    </message>
    <message>
        <source>Ga hierheen</source>
        <translation>Aller ici</translation>
    </message>
    <message>
        <source>Eerste foute tonen</source>
        <translation>Montrer le premier faux</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 stappen</source>
        <translation>%1 étapes</translation>
    </message>
    <message>
        <source>zwaarste stap: %1</source>
        <translation>étape la plus dure : %1</translation>
    </message>
    <message>
        <source>niveau %1 (%2)</source>
        <translation>niveau %1 (%2)</translation>
    </message>
    <message>
        <source>%1 ingevulde cijfers kloppen niet met de oplossing; het pad begint zonder die cijfers.</source>
        <translation>%1 chiffres saisis ne concordent pas avec la solution ; le chemin commence sans eux.</translation>
    </message>
    <message>
        <source>stap %1, %2, %3: %4</source>
        <translation>étape %1, %2, %3 : %4</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Nog geen opgeloste puzzels.</source>
        <translation>Aucune grille résolue pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Grootte</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Opgelost</source>
        <translation>Résolues</translation>
    </message>
    <message>
        <source>Beste</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Mediaan</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Dagen achter elkaar: %1</source>
        <translation>Jours d&apos;affilée : %1</translation>
    </message>
    <message>
        <source>Puzzels van de dag achter elkaar: %1</source>
        <translation>Grilles du jour d&apos;affilée : %1</translation>
    </message>
    <message>
        <source>4 weken geleden</source>
        <translation>il y a 4 semaines</translation>
    </message>
    <message>
        <source>vandaag</source>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Statistieken</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>De statistieken kunnen niet worden bijgehouden.</source>
        <translation>Les statistiques ne peuvent pas être tenues.</translation>
    </message>
    <message>
        <source>Beste tijd per dag:</source>
        <translation>Meilleur temps par jour :</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Oordeel over de puzzel</source>
        <translation>Verdict sur la grille</translation>
    </message>
    <message>
        <source>controleren…</source>
        <translation>vérification…</translation>
    </message>
</context>
</TS>
