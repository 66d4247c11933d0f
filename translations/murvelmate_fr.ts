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
        <source>buur opties:...klik HINT of &lt;enter&gt; om rode opties te verwijderen</source>
        <translation>candidats voisins :...cliquez INDICE ou &lt;Entrée&gt; pour retirer les candidats rouges</translation>
    </message>
    <message>
        <source>proberen:...klik HINT of &lt;enter&gt; om rode opties te verwijderen</source>
        <translation>essai :...cliquez INDICE ou &lt;Entrée&gt; pour retirer les candidats rouges</translation>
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
        <source>Er is geen hint: klik HINT of &lt;enter&gt; om er een te vragen.</source>
        <translation>Il n&apos;y a pas d&apos;indice : cliquez INDICE ou &lt;Entrée&gt; pour en demander un.</translation>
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
