<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CardExchange</name>
    <message numerus="yes">
        <source>%Ln card(s) that could not be read were left out.</source>
        <translation>
            <numerusform>%Ln fiche illisible a été ignorée.</numerusform>
            <numerusform>%Ln fiches illisibles ont été ignorées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Cards</source>
        <translation>Exporter des fiches</translation>
    </message>
    <message>
        <source>There is no card to export.</source>
        <translation>Aucune fiche à exporter.</translation>
    </message>
    <message>
        <source>vCard (*.vcf)</source>
        <extracomment>A kind of file to export to; keep the pattern in brackets.</extracomment>
        <translation>vCard (*.vcf)</translation>
    </message>
    <message>
        <source>CSV for spreadsheets (*.csv)</source>
        <extracomment>A kind of file to export to; keep the pattern in brackets.</extracomment>
        <translation>CSV pour tableur (*.csv)</translation>
    </message>
    <message>
        <source>Exporting card %1 of %2…</source>
        <translation>Exportation de la fiche %1 sur %2…</translation>
    </message>
    <message>
        <source>The export was stopped: nothing was written to %1.</source>
        <translation>L'exportation a été interrompue : rien n'a été écrit dans %1.</translation>
    </message>
    <message numerus="yes">
        <source>Control characters, which vCard cannot carry, were left out of %Ln card(s): %1.</source>
        <extracomment>%1 lists the cards&apos; names.</extracomment>
        <translation>
            <numerusform>Les caractères de contrôle, que le format vCard ne peut pas contenir, ont été retirés de %Ln fiche : %1.</numerusform>
            <numerusform>Les caractères de contrôle, que le format vCard ne peut pas contenir, ont été retirés de %Ln fiches : %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln card(s) to %1.</source>
        <extracomment>%1 is the file written.</extracomment>
        <translation>
            <numerusform>%Ln fiche exportée vers %1.</numerusform>
            <numerusform>%Ln fiches exportées vers %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Cards</source>
        <translation>Importer des fiches</translation>
    </message>
    <message>
        <source>Cards and vCards (*.txt *.vcf *.vcard)</source>
        <extracomment>Kinds of file to import; keep the patterns in brackets.</extracomment>
        <translation>Fiches et vCards (*.txt *.vcf *.vcard)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>Keep the pattern in brackets.</extracomment>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Importing card %1 of %2…</source>
        <translation>Importation de la fiche %1 sur %2…</translation>
    </message>
    <message>
        <source>Reading the files…</source>
        <translation>Lecture des fichiers…</translation>
    </message>
    <message>
        <source>Stopping after the card in hand…</source>
        <translation>Arrêt après la fiche en cours…</translation>
    </message>
    <message>
        <source>A card for &quot;%1&quot; is saved already. Replace it with the imported one?</source>
        <extracomment>%1 is the card&apos;s user name.</extracomment>
        <translation>Une fiche pour « %1 » est déjà enregistrée. La remplacer par la fiche importée ?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Tout ignorer</translation>
    </message>
    <message>
        <source>An import or export of cards is under way. Try again once it is over.</source>
        <translation>Une importation ou une exportation de fiches est en cours. Réessayez quand elle sera terminée.</translation>
    </message>
    <message>
        <source>Reading the profiles folder first, so that the export leaves no card out…</source>
        <translation>Lecture du dossier de profils d'abord, pour que l'exportation n'oublie aucune fiche…</translation>
    </message>
</context>
<context>
    <name>CardStore</name>
    <message>
        <source>There is no folder to keep the profiles in: the program&apos;s folder cannot be written and no data folder of your own was found.</source>
        <translation>Aucun dossier ne peut accueillir les profils : le dossier du programme n'est pas accessible en écriture et aucun dossier de données personnel n'a été trouvé.</translation>
    </message>
    <message>
        <source>The profiles folder %1 is not there.</source>
        <translation>Le dossier de profils %1 est introuvable.</translation>
    </message>
    <message>
        <source>Could not read the profile %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>Impossible de lire le profil %1 : %2</translation>
    </message>
    <message>
        <source>Could not write the profile %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>Impossible d'écrire le profil %1 : %2</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>ce n'est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>it is a link that cannot be followed.</source>
        <translation>c'est un lien qui ne peut pas être suivi.</translation>
    </message>
    <message>
        <source>The profile %1 is a link that leads out of the profiles folder or to no file at all; it was left alone.</source>
        <translation>Le profil %1 est un lien qui mène hors du dossier de profils ou vers aucun fichier ; il n'a pas été modifié.</translation>
    </message>
    <message>
        <source>A card for &quot;%1&quot; is saved already: %2.</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation>Une fiche pour « %1 » est déjà enregistrée : %2.</translation>
    </message>
    <message numerus="yes">
        <source>There is no profile named exactly &quot;%1&quot; in %2, and %n differ from it only in case: %3. Type the name as one of them is written.</source>
        <extracomment>%1 is the user name typed; %2 the profiles folder; %3 the names there.</extracomment>
        <translation>
            <numerusform>Il n'existe aucun profil nommé exactement « %1 » dans %2, et %n n'en diffère que par la casse : %3. Saisissez le nom tel qu'il y est écrit.</numerusform>
            <numerusform>Il n'existe aucun profil nommé exactement « %1 » dans %2, et %n n'en diffèrent que par la casse : %3. Saisissez le nom tel que l'un d'eux est écrit.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no profile for this user name: %1</source>
        <translation>Aucun profil pour ce nom d'utilisateur : %1</translation>
    </message>
    <message>
        <source>The profile %1 is no longer there.</source>
        <translation>Le profil %1 n'existe plus.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be used: %2</source>
        <extracomment>%1 is a picture file; %2 why not.</extracomment>
        <translation>La photo %1 ne peut pas être utilisée : %2</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB.</source>
        <translation>sa taille dépasse 1 MiB.</translation>
    </message>
    <message>
        <source>it is not a JPEG, PNG or GIF picture.</source>
        <translation>ce n'est pas une image JPEG, PNG ou GIF.</translation>
    </message>
    <message>
        <source>Could not read the clan&apos;s ranks from %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>Impossible de lire les rangs du clan depuis %1 : %2</translation>
    </message>
    <message>
        <source>Could not write the clan&apos;s ranks to %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>Impossible d'écrire les rangs du clan dans %1 : %2</translation>
    </message>
    <message>
        <source>it is a link that leads out of the profiles folder or to no file at all.</source>
        <translation>c'est un lien qui mène hors du dossier de profils ou vers aucun fichier.</translation>
    </message>
</context>
<context>
    <name>CardText</name>
    <message>
        <source>item %1</source>
        <extracomment>%1 is the item&apos;s place in the profile file: 1 for the first.</extracomment>
        <translation>élément %1</translation>
    </message>
    <message>
        <source>it holds a control character (U+%1), which address books cannot keep</source>
        <extracomment>%1 is the character&apos;s code, in hexadecimal.</extracomment>
        <translation>elle contient un caractère de contrôle (U+%1), que les carnets d'adresses ne peuvent pas conserver</translation>
    </message>
    <message>
        <source>it is longer than %1 characters</source>
        <translation>elle dépasse %1 caractères</translation>
    </message>
    <message>
        <source>it holds a NUL character</source>
        <translation>elle contient un caractère NUL</translation>
    </message>
    <message>
        <source>it holds half a character</source>
        <translation>elle contient un caractère incomplet</translation>
    </message>
    <message>
        <source>it is longer than a box holds (%1 characters)</source>
        <translation>elle est plus longue que ce qu'un champ peut contenir (%1 caractères)</translation>
    </message>
    <message>
        <source>it holds a line break</source>
        <translation>elle contient un saut de ligne</translation>
    </message>
    <message>
        <source>it holds a double quote with a comma, a line end or text after it</source>
        <translation>elle contient un guillemet droit suivi d'une virgule, d'une fin de ligne ou de texte</translation>
    </message>
    <message>
        <source>it would not read back as one value</source>
        <translation>elle ne serait pas relue comme une seule valeur</translation>
    </message>
    <message>
        <source>Could not read the profile %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>Impossible de lire le profil %1 : %2</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be saved so that it loads back as it was typed: %3. Nothing was saved.</source>
        <extracomment>%1 is a field&apos;s label, such as Clan Name, or &quot;item 2&quot;; %2 its value; %3 why.</extracomment>
        <translation>La valeur « %2 » (%1) ne peut pas être enregistrée de façon à être rechargée telle qu'elle a été saisie : %3. Rien n'a été enregistré.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be saved: %3. Nothing was saved.</source>
        <extracomment>%1 is a field&apos;s label, such as Discord, or UID; %2 its value; %3 why.</extracomment>
        <translation>La valeur « %2 » (%1) ne peut pas être enregistrée : %3. Rien n'a été enregistré.</translation>
    </message>
    <message>
        <source>it is not a date; write it as 1999-04-23, or --04-23 without the year</source>
        <translation>ce n'est pas une date ; écrivez-la sous la forme 1999-04-23, ou --04-23 sans l'année</translation>
    </message>
    <message>
        <source>The card keeps more than %1 lines besides its fields. Nothing was saved.</source>
        <translation>La fiche contient plus de %1 lignes en plus de ses champs. Rien n'a été enregistré.</translation>
    </message>
    <message>
        <source>The label &quot;%1&quot; cannot be saved: it cannot label an item. Nothing was saved.</source>
        <translation>Le libellé « %1 » ne peut pas être enregistré : il ne peut pas servir de libellé à un élément. Rien n'a été enregistré.</translation>
    </message>
    <message>
        <source>The card would take more than %1 MiB. Nothing was saved.</source>
        <translation>La fiche occuperait plus de %1 MiB. Rien n'a été enregistré.</translation>
    </message>
    <message>
        <source>The profile %1 is not a text file.</source>
        <translation>Le profil %1 n'est pas un fichier texte.</translation>
    </message>
    <message>
        <source>In the profile %1, the %2 is longer than a box holds (%3 characters); nothing was loaded.</source>
        <extracomment>%1 is a file; %2 a field&apos;s label, such as Clan Name, or &quot;item 2&quot;.</extracomment>
        <translation>Dans le profil %1, la valeur (%2) est plus longue que ce qu'un champ peut contenir (%3 caractères) ; rien n'a été chargé.</translation>
    </message>
    <message>
        <source>The profile %1 ends after %2 of its %3 items.</source>
        <extracomment>%1 is a file; %2 how many items it holds; %3 how many a profile has.</extracomment>
        <translation>Le profil %1 s'arrête après %2 de ses %3 éléments.</translation>
    </message>
    <message>
        <source>The profile %1 holds more after its card than a card keeps; nothing was loaded.</source>
        <translation>Le profil %1 contient, après sa fiche, plus de données qu'une fiche n'en conserve ; rien n'a été chargé.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no display could be reached (DISPLAY is &quot;%1&quot;, WAYLAND_DISPLAY is &quot;%2&quot;)</source>
        <extracomment>%1 and %2 are the values of those environment variables.</extracomment>
        <translation>aucun affichage n'est accessible (DISPLAY vaut « %1 », WAYLAND_DISPLAY vaut « %2 »)</translation>
    </message>
    <message>
        <source>there is no window system plugin &quot;%1&quot; (QT_QPA_PLATFORM is &quot;%2&quot;)</source>
        <extracomment>%1 is the plugin&apos;s name, %2 the value of that environment variable.</extracomment>
        <translation>il n'existe aucun plugin de système de fenêtrage « %1 » (QT_QPA_PLATFORM vaut « %2 »)</translation>
    </message>
    <message>
        <source>no display could be reached (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>aucun affichage n'est accessible (ni DISPLAY ni WAYLAND_DISPLAY n'est défini)</translation>
    </message>
    <message>
        <source>cannot open a window: %1.</source>
        <extracomment>%1 says why, such as &quot;no display could be reached&quot;.</extracomment>
        <translation>impossible d'ouvrir une fenêtre : %1.</translation>
    </message>
    <message>
        <source>no address book server is set for %1: choose one with Roster, Address Book Server… in the program.</source>
        <extracomment>%1 is the profiles folder; Roster, Address Book Server… is the menu and its item.</extracomment>
        <translation>aucun serveur de carnets d'adresses n'est défini pour %1 : choisissez-en un avec « Liste des membres, Serveur de carnets d'adresses… » dans le programme.</translation>
    </message>
    <message>
        <source>the keyring holds no password for %1 at %2: sync once in the program (Roster, Sync Now) to keep it there.</source>
        <extracomment>%1 is the user name, %2 the server&apos;s host name.</extracomment>
        <translation>le trousseau ne contient aucun mot de passe pour %1 sur %2 : synchronisez une fois dans le programme (Liste des membres, Synchroniser maintenant) pour l'y enregistrer.</translation>
    </message>
    <message>
        <source>Synced %1 with %2: %3.</source>
        <extracomment>%1 is the profiles folder, %2 the address book&apos;s name, %3 what the sync did, such as &quot;2 cards sent, 1 card received&quot;.</extracomment>
        <translation>%1 synchronisé avec %2 : %3.</translation>
    </message>
    <message>
        <source>the sync failed: %1</source>
        <translation>la synchronisation a échoué : %1</translation>
    </message>
    <message>
        <source>Shows these options and exits.</source>
        <translation>Affiche ces options et quitte.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and exits.</source>
        <translation>Affiche la version du programme et quitte.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The value of the --profiles option, as the help shows it: --profiles &lt;folder&gt;.</extracomment>
        <translation>dossier</translation>
    </message>
    <message>
        <source>Syncs the cards with their address book server once, without a window, says what changed, and exits: 0 when all went well, else 1.</source>
        <translation>Synchronise une fois les fiches avec leur serveur de carnets d'adresses, sans fenêtre, indique ce qui a changé et quitte : 0 si tout s'est bien passé, 1 sinon.</translation>
    </message>
    <message>
        <source>Keeps the profile cards of an online gaming clan&apos;s members.</source>
        <translation>Conserve les fiches de profil des membres d'un clan de jeu en ligne.</translation>
    </message>
    <message>
        <source>files</source>
        <extracomment>The name of the files the command line takes, as the help lists it.</extracomment>
        <translation>fichiers</translation>
    </message>
    <message>
        <source>vCard, CSV or card files whose cards to import.</source>
        <translation>Fichiers vCard, CSV ou de fiches dont les fiches sont à importer.</translation>
    </message>
    <message>
        <source>[files…]</source>
        <extracomment>How the files are written in the help&apos;s usage line.</extracomment>
        <translation>[fichiers…]</translation>
    </message>
    <message>
        <source>Try &quot;guildkeep --help&quot;.</source>
        <extracomment>Keep &quot;guildkeep --help&quot; as it is: it is the command to type.</extracomment>
        <translation>Essayez « guildkeep --help ».</translation>
    </message>
    <message>
        <source>Keeps the cards in &lt;folder&gt;. They are kept in %1.</source>
        <extracomment>&lt;folder&gt; is the option&apos;s value, named as in &quot;--profiles &lt;folder&gt;&quot;; %1 is the folder in use.</extracomment>
        <translation>Conserve les fiches dans &lt;dossier&gt;. Elles sont actuellement conservées dans %1.</translation>
    </message>
    <message>
        <source>no folder now</source>
        <translation>aucun dossier pour l'instant</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>its row is longer than 4 MiB</source>
        <translation>sa ligne dépasse 4 MiB</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Choose a file name ending in .vcf for vCard or .csv for a spreadsheet, not %1.</source>
        <translation>Choisissez un nom de fichier se terminant par .vcf pour vCard ou par .csv pour un tableur, et non %1.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file; %2 the system&apos;s reason.</extracomment>
        <translation>Impossible d'écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Nothing was imported from %1: %2</source>
        <extracomment>%1 is a file; %2 why it was refused.</extracomment>
        <translation>Rien n'a été importé depuis %1 : %2</translation>
    </message>
    <message>
        <source>%1 could not be read past its card %2: %3</source>
        <extracomment>%1 is a file; %2 how many of its cards were read; %3 why it was read no further.</extracomment>
        <translation>%1 n'a pas pu être lu au-delà de sa fiche %2 : %3</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>ce n'est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB.</source>
        <translation>sa taille dépasse %1 MiB.</translation>
    </message>
    <message>
        <source>it is too large for a card file.</source>
        <translation>il est trop volumineux pour un fichier de fiches.</translation>
    </message>
    <message>
        <source>it is UTF-16 text with broken characters.</source>
        <translation>c'est du texte UTF-16 contenant des caractères corrompus.</translation>
    </message>
    <message>
        <source>it is a table without a Username column, not cards.</source>
        <extracomment>Username is the column&apos;s label as the file has it.</extracomment>
        <translation>c'est un tableau sans colonne Username, et non des fiches.</translation>
    </message>
    <message>
        <source>it holds no card.</source>
        <translation>il ne contient aucune fiche.</translation>
    </message>
    <message>
        <source>card %1</source>
        <extracomment>%1 is the card&apos;s place in its file: 1 for the first.</extracomment>
        <translation>fiche %1</translation>
    </message>
    <message>
        <source>%1 from %2: %3</source>
        <extracomment>%1 is a card; %2 the file it is in; %3 why it was not taken.</extracomment>
        <translation>%1 de %2 : %3</translation>
    </message>
    <message>
        <source>it has no user name, nor a full name or e-mail address to make one from.</source>
        <translation>elle n'a pas de nom d'utilisateur, ni de nom complet ou d'adresse e-mail à partir desquels en créer un.</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <extracomment>%1 is a card; %2 what its user name was made from (&quot;its full name&quot;).</extracomment>
        <translation>%1 (d'après %2)</translation>
    </message>
    <message>
        <source>it holds more than %1 cards.</source>
        <translation>il contient plus de %1 fiches.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln fichier</numerusform>
            <numerusform>%Ln fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>The import was stopped before any card was read.</source>
        <translation>L'importation a été interrompue avant la lecture de la moindre fiche.</translation>
    </message>
    <message numerus="yes">
        <source>The import was stopped after %1 of %Ln card(s).</source>
        <extracomment>%1 is how many cards were done.</extracomment>
        <translation>
            <numerusform>L'importation a été interrompue après %1 sur %Ln fiche.</numerusform>
            <numerusform>L'importation a été interrompue après %1 sur %Ln fiches.</numerusform>
        </translation>
    </message>
    <message>
        <source>No card was imported from %1.</source>
        <extracomment>%1 is how many files, as &quot;3 files&quot;.</extracomment>
        <translation>Aucune fiche n'a été importée depuis %1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln card(s) imported from %1.</source>
        <extracomment>%1 is how many files, as &quot;3 files&quot;.</extracomment>
        <translation>
            <numerusform>%Ln fiche importée depuis %1.</numerusform>
            <numerusform>%Ln fiches importées depuis %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Added: none.</source>
        <translation>Ajoutées : aucune.</translation>
    </message>
    <message>
        <source>Added %1: %2.</source>
        <extracomment>%1 is how many; %2 their names.</extracomment>
        <translation>Ajoutées (%1) : %2.</translation>
    </message>
    <message>
        <source>Replaced: none.</source>
        <translation>Remplacées : aucune.</translation>
    </message>
    <message>
        <source>Replaced %1: %2.</source>
        <extracomment>%1 is how many; %2 their names.</extracomment>
        <translation>Remplacées (%1) : %2.</translation>
    </message>
    <message>
        <source>Skipped: none.</source>
        <translation>Ignorées : aucune.</translation>
    </message>
    <message>
        <source>Skipped %1: %2.</source>
        <extracomment>%1 is how many; %2 their names.</extracomment>
        <translation>Ignorées (%1) : %2.</translation>
    </message>
    <message>
        <source>User names made for contacts without one %1: %2.</source>
        <extracomment>%1 is how many; %2 the user names, each with what it was made from.</extracomment>
        <translation>Noms d'utilisateur créés pour les contacts qui n'en avaient pas (%1) : %2.</translation>
    </message>
    <message>
        <source>- and %1 more</source>
        <translation>- et %1 de plus</translation>
    </message>
    <message>
        <source>Refused: none.</source>
        <translation>Refusées : aucune.</translation>
    </message>
    <message>
        <source>Refused %1:</source>
        <extracomment>%1 is how many cards were refused; a list of them follows.</extracomment>
        <translation>Refusées (%1) :</translation>
    </message>
    <message>
        <source>Left out of cards taken %1:</source>
        <extracomment>%1 is how many things were left out; a list of them follows.</extracomment>
        <translation>Omis dans les fiches retenues (%1) :</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more file(s) could not be read.</source>
        <translation>
            <numerusform>%Ln autre fichier n'a pas pu être lu.</numerusform>
            <numerusform>%Ln autres fichiers n'ont pas pu être lus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Cards</source>
        <translation>Importer des fiches</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Error %1: %2</source>
        <extracomment>%1 is the failure&apos;s number, %2 says what failed.</extracomment>
        <translation>Erreur %1 : %2</translation>
    </message>
</context>
<context>
    <name>Multistatus</name>
    <message>
        <source>The server&apos;s reply could not be read: %1.</source>
        <extracomment>%1 says why, such as &quot;it is not a multistatus&quot;.</extracomment>
        <translation>La réponse du serveur n'a pas pu être lue : %1.</translation>
    </message>
    <message>
        <source>it is not a multistatus</source>
        <translation>ce n'est pas une réponse multistatus</translation>
    </message>
    <message>
        <source>it lists more than %1 resources</source>
        <translation>elle liste plus de %1 ressources</translation>
    </message>
    <message>
        <source>it declares a document type</source>
        <translation>elle déclare un type de document</translation>
    </message>
    <message>
        <source>a response names no resource</source>
        <translation>une réponse ne désigne aucune ressource</translation>
    </message>
    <message>
        <source>a card is larger than %1 MiB</source>
        <translation>une fiche dépasse %1 MiB</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>elle dépasse %1 MiB</translation>
    </message>
</context>
<context>
    <name>ProfilesFolder</name>
    <message>
        <source>it does not exist</source>
        <translation>il n'existe pas</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ce n'est pas un dossier</translation>
    </message>
    <message>
        <source>you cannot write to it</source>
        <translation>vous ne pouvez pas y écrire</translation>
    </message>
    <message>
        <source>named in %1</source>
        <extracomment>%1 is the settings file.</extracomment>
        <translation>indiqué dans %1</translation>
    </message>
    <message>
        <source>%1 named in %2</source>
        <extracomment>%1 is a folder; %2 the settings file.</extracomment>
        <translation>%1 indiqué dans %2</translation>
    </message>
    <message>
        <source>it is not a whole path, beginning with &quot;/&quot;</source>
        <translation>ce n'est pas un chemin complet commençant par « / »</translation>
    </message>
    <message>
        <source>No other folder could be found for them.</source>
        <translation>Aucun autre dossier n'a pu être trouvé pour elles.</translation>
    </message>
    <message>
        <source>Cards are kept in %1 instead.</source>
        <translation>Les fiches sont conservées dans %1 à la place.</translation>
    </message>
    <message>
        <source>The profiles folder %1 cannot be used: %2. %3</source>
        <extracomment>%1 is a folder; %2 why not; %3 a sentence on where cards are kept instead.</extracomment>
        <translation>Le dossier de profils %1 ne peut pas être utilisé : %2. %3</translation>
    </message>
    <message>
        <source>There is nowhere to keep cards: the program&apos;s folder has no Profiles folder you can write to, and no home folder of your own was found. Start the program with --profiles and a folder.</source>
        <translation>Il n'y a aucun endroit où conserver les fiches : le dossier du programme ne contient aucun dossier Profiles accessible en écriture, et aucun dossier personnel n'a été trouvé. Lancez le programme avec --profiles suivi d'un dossier.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>The desktop could not open the profiles folder. The cards are kept in %1</source>
        <translation>L'environnement de bureau n'a pas pu ouvrir le dossier de profils. Les fiches sont conservées dans %1</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Choisir un dossier…</translation>
    </message>
    <message>
        <source>Use the Default</source>
        <translation>Utiliser le dossier par défaut</translation>
    </message>
    <message>
        <source>Cards are kept in %1.

Choose another folder for them, such as one a file-sync tool shares with your clan, or go back to the default folder.</source>
        <translation>Les fiches sont conservées dans %1.

Choisissez un autre dossier pour elles, par exemple un dossier qu'un outil de synchronisation de fichiers partage avec votre clan, ou revenez au dossier par défaut.</translation>
    </message>
    <message>
        <source>Cards are kept in %1.

Choose another folder for them, such as one a file-sync tool shares with your clan.</source>
        <translation>Les fiches sont conservées dans %1.

Choisissez un autre dossier pour elles, par exemple un dossier qu'un outil de synchronisation de fichiers partage avec votre clan.</translation>
    </message>
    <message>
        <source>Profiles Folder</source>
        <translation>Dossier de profils</translation>
    </message>
    <message>
        <source>Use Another Profiles Folder</source>
        <translation>Utiliser un autre dossier de profils</translation>
    </message>
    <message>
        <source>The profiles folder %1 cannot be used: %2. Cards are still kept in %3.</source>
        <extracomment>%1 is the folder chosen, %2 why it cannot be used, %3 the folder in use.</extracomment>
        <translation>Le dossier de profils %1 ne peut pas être utilisé : %2. Les fiches restent conservées dans %3.</translation>
    </message>
    <message>
        <source>Cards are now kept in %1.</source>
        <translation>Les fiches sont désormais conservées dans %1.</translation>
    </message>
</context>
<context>
    <name>SaveAsking</name>
    <message>
        <source>The card of &quot;%1&quot; was changed by another program since it was opened here: %2. Replace it with this one?</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation>La fiche de « %1 » a été modifiée par un autre programme depuis son ouverture ici : %2. La remplacer par celle-ci ?</translation>
    </message>
    <message>
        <source>A card for &quot;%1&quot; that was not opened here is saved already, in %2. Replace it with this one?</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation>Une fiche pour « %1 », qui n'a pas été ouverte ici, est déjà enregistrée dans %2. La remplacer par celle-ci ?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The card has changes that are not saved. Save them before %1?</source>
        <extracomment>%1 is what comes next, such as &quot;another card is opened&quot;.</extracomment>
        <translation>La fiche contient des modifications non enregistrées. Les enregistrer avant %1 ?</translation>
    </message>
    <message>
        <source>The card of &quot;%1&quot; has changes that are not saved. Save them before %2?</source>
        <extracomment>%1 is a user name; %2 what comes next, such as &quot;another card is opened&quot;.</extracomment>
        <translation>La fiche de « %1 » contient des modifications non enregistrées. Les enregistrer avant %2 ?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>The clan&apos;s ranks were changed by another program since this window read them. Replace them with these?</source>
        <translation>Les rangs du clan ont été modifiés par un autre programme depuis que cette fenêtre les a lus. Les remplacer par ceux-ci ?</translation>
    </message>
    <message>
        <source>The card of &quot;%1&quot; was removed from the profiles folder since it was opened here: %2. Save it again?</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation>La fiche de « %1 » a été retirée du dossier de profils depuis son ouverture ici : %2. L’enregistrer à nouveau ?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it names several folders, %1, where one is needed</source>
        <extracomment>Why the settings&apos; profiles folder is no folder; %1 lists the folders.</extracomment>
        <translation>il désigne plusieurs dossiers, %1, alors qu'un seul est attendu</translation>
    </message>
</context>
<context>
    <name>ShownText</name>
    <message>
        <source> and %1 more</source>
        <extracomment>Ends a list of names cut short: &quot;Ann, Bob and 40 more&quot;; the space starts it.</extracomment>
        <translation> et %1 de plus</translation>
    </message>
</context>
<context>
    <name>SyncController</name>
    <message>
        <source>Not synced yet.</source>
        <translation>Pas encore synchronisé.</translation>
    </message>
    <message>
        <source>Not synced: the password for %1 is needed (Roster, Sync Now).</source>
        <extracomment>%1 is the server&apos;s host name; Roster, Sync Now is the menu and its item.</extracomment>
        <translation>Non synchronisé : le mot de passe pour %1 est nécessaire (Liste des membres, Synchroniser maintenant).</translation>
    </message>
    <message>
        <source>Address Book Server</source>
        <translation>Serveur de carnets d'adresses</translation>
    </message>
    <message>
        <source>Password for %1 at %2:</source>
        <extracomment>%1 is the user name, %2 the server&apos;s host name.</extracomment>
        <translation>Mot de passe de %1 sur %2 :</translation>
    </message>
    <message>
        <source>Not synced: no password was given.</source>
        <translation>Non synchronisé : aucun mot de passe n'a été saisi.</translation>
    </message>
    <message>
        <source>Syncing with %1…</source>
        <extracomment>%1 is the address book&apos;s name.</extracomment>
        <translation>Synchronisation avec %1…</translation>
    </message>
    <message>
        <source>Sync failed at %1: %2</source>
        <extracomment>%1 is the time of day, %2 why the sync failed.</extracomment>
        <translation>Échec de la synchronisation à %1 : %2</translation>
    </message>
    <message>
        <source>The server refused the password. </source>
        <extracomment>Said before asking for the password again; the space ends it.</extracomment>
        <translation>Le serveur a refusé le mot de passe. </translation>
    </message>
    <message>
        <source>Synced with %1 at %2: %3.</source>
        <extracomment>%1 is the address book&apos;s name, %2 the time of day, %3 what the sync did, such as &quot;2 cards sent, 1 card received&quot;.</extracomment>
        <translation>Synchronisé avec %1 à %2 : %3.</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>There is no trash on this system for the cards in %1, and cards are never removed for good: nothing was deleted.</source>
        <translation>Ce système n'a pas de corbeille pour les fiches de %1, et les fiches ne sont jamais supprimées définitivement : rien n'a été supprimé.</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>Rien n'a été supprimé.</translation>
    </message>
    <message>
        <source>These were: %1.</source>
        <extracomment>%1 lists the files deleted.</extracomment>
        <translation>Ceux-ci y ont été déplacés : %1.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash in %2 (%3). %4</source>
        <extracomment>%1 is a file; %2 the trash folder; %3 the system&apos;s reason; %4 a sentence on what was deleted before it.</extracomment>
        <translation>%1 n'a pas pu être déplacé vers la corbeille %2 (%3). %4</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>%1 does not hold a version number such as 2.1, but &quot;%2&quot;.</source>
        <extracomment>%1 is the address of the version file, %2 what it holds instead.</extracomment>
        <translation>%1 ne contient pas un numéro de version tel que 2.1, mais « %2 ».</translation>
    </message>
</context>
<context>
    <name>UserName</name>
    <message>
        <source>A user name is needed: it names the profile&apos;s file. Type one in the Username box.</source>
        <extracomment>Username is the box&apos;s label in the main window, which stays as it is.</extracomment>
        <translation>Un nom d'utilisateur est nécessaire : il sert de nom au fichier du profil. Saisissez-en un dans le champ « Username ».</translation>
    </message>
    <message>
        <source>The user name &quot;%1&quot; cannot name a profile file: %2</source>
        <extracomment>%1 is the user name; %2 why not.</extracomment>
        <translation>Le nom d'utilisateur « %1 » ne peut pas servir de nom de fichier de profil : %2</translation>
    </message>
    <message>
        <source>it holds a broken character.</source>
        <translation>il contient un caractère corrompu.</translation>
    </message>
    <message>
        <source>it holds &quot;/&quot;, &quot;\&quot;, a control character or an invisible formatting character.</source>
        <translation>il contient « / », « \ », un caractère de contrôle ou un caractère de mise en forme invisible.</translation>
    </message>
    <message>
        <source>it takes %1 bytes, and a profile&apos;s name may take at most %2.</source>
        <translation>il occupe %1 octets, alors que le nom d'un profil ne peut pas dépasser %2 octets.</translation>
    </message>
</context>
<context>
    <name>VCard</name>
    <message>
        <source>its %1 on line %2 is not UTF-8 text, as a version 4.0 card must be</source>
        <extracomment>%1 is the name of a vCard property, such as TEL; %2 a line number.</extracomment>
        <translation>sa propriété %1 à la ligne %2 n'est pas du texte UTF-8, comme l'exige une vCard en version 4.0</translation>
    </message>
    <message>
        <source>its %1 on line %2 is in a character set this program does not know, &quot;%3&quot;</source>
        <extracomment>%1 is the name of a vCard property, such as TEL; %2 a line number; %3 the character set&apos;s name.</extracomment>
        <translation>sa propriété %1 à la ligne %2 utilise un jeu de caractères inconnu de ce programme, « %3 »</translation>
    </message>
    <message>
        <source>its line %1 is longer than %2 MiB</source>
        <translation>sa ligne %1 dépasse %2 MiB</translation>
    </message>
    <message>
        <source>it has no END:VCARD before the card that begins on line %1</source>
        <translation>il manque END:VCARD avant la fiche qui commence à la ligne %1</translation>
    </message>
    <message>
        <source>it has more than 10,000 lines</source>
        <translation>le nombre de lignes dépasse 10 000</translation>
    </message>
    <message>
        <source>it has no END:VCARD before the end of the file</source>
        <translation>il manque END:VCARD avant la fin du fichier</translation>
    </message>
    <message numerus="yes">
        <source>%Ln line(s) that are no vCard lines, the first its line %1</source>
        <extracomment>%1 is the number of the first such line.</extracomment>
        <translation>
            <numerusform>%Ln ligne qui n'est pas une ligne vCard, sa ligne %1</numerusform>
            <numerusform>%Ln lignes qui ne sont pas des lignes vCard, la première étant sa ligne %1</numerusform>
        </translation>
    </message>
    <message>
        <source>it gives no VERSION</source>
        <translation>aucune VERSION n'est indiquée</translation>
    </message>
    <message>
        <source>its line %1 gives version %2; only 2.1, 3.0 and 4.0 are read</source>
        <translation>sa ligne %1 indique la version %2 ; seules les versions 2.1, 3.0 et 4.0 sont lues</translation>
    </message>
    <message>
        <source>its line %1 is not UTF-8 text, as a version 4.0 card must be</source>
        <translation>sa ligne %1 n'est pas du texte UTF-8, comme l'exige une vCard en version 4.0</translation>
    </message>
    <message>
        <source>its %1 on line %2, longer than 1 MiB</source>
        <extracomment>%1 is the name of a vCard property, such as NOTE; %2 a line number.</extracomment>
        <translation>sa propriété %1 à la ligne %2, qui dépasse 1 MiB</translation>
    </message>
    <message>
        <source>its %1 on line %2, whose data cannot be decoded</source>
        <extracomment>%1 is the name of a vCard property, such as KEY; %2 a line number.</extracomment>
        <translation>sa propriété %1 à la ligne %2, dont les données ne peuvent pas être décodées</translation>
    </message>
    <message>
        <source>what it holds after its 1,000th line</source>
        <translation>son contenu au-delà de sa 1 000ᵉ ligne</translation>
    </message>
    <message>
        <source>the control characters it held, which no card holds</source>
        <translation>ses caractères de contrôle, qu'aucune fiche ne peut contenir</translation>
    </message>
    <message>
        <source>its photo, larger than 1 MiB</source>
        <translation>sa photo, qui dépasse 1 MiB</translation>
    </message>
    <message>
        <source>its photo, not a JPEG, PNG or GIF picture</source>
        <translation>sa photo, qui n'est pas une image JPEG, PNG ou GIF</translation>
    </message>
    <message>
        <source>its full name</source>
        <translation>son nom complet</translation>
    </message>
    <message>
        <source>its e-mail address</source>
        <translation>son adresse e-mail</translation>
    </message>
    <message>
        <source>its %1 is longer than %2 characters</source>
        <extracomment>%1 is a field&apos;s label, such as Clan Name.</extracomment>
        <translation>son champ %1 dépasse %2 caractères</translation>
    </message>
    <message>
        <source>it is UTF-16 text with broken characters</source>
        <translation>c'est du texte UTF-16 contenant des caractères corrompus</translation>
    </message>
</context>
<context>
    <name>WebFetch</name>
    <message>
        <source>%1 sent more than %2 bytes.</source>
        <extracomment>%1 is the address fetched, %2 a number of bytes.</extracomment>
        <translation>%1 a envoyé plus de %2 octets.</translation>
    </message>
    <message>
        <source>%1 sent a coded reply that cannot be decoded.</source>
        <extracomment>%1 is the address fetched.</extracomment>
        <translation>%1 a envoyé une réponse encodée qui ne peut pas être décodée.</translation>
    </message>
    <message>
        <source>%1 did not finish sending within %2 seconds.</source>
        <extracomment>%1 is the address fetched, %2 a number of seconds.</extracomment>
        <translation>%1 n'a pas terminé l'envoi dans le délai de %2 secondes.</translation>
    </message>
    <message>
        <source>%1 sent its reply coded as &quot;%2&quot;, which cannot be read.</source>
        <extracomment>%1 is the address fetched, %2 the coding the server named, such as &quot;br&quot;.</extracomment>
        <translation>%1 a envoyé sa réponse avec l'encodage « %2 », qui ne peut pas être lu.</translation>
    </message>
    <message>
        <source>%1 answered with HTTP status %2.</source>
        <extracomment>%1 is the address fetched, %2 the status, such as &quot;404 Not Found&quot;.</extracomment>
        <translation>%1 a répondu par le statut HTTP %2.</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds.</source>
        <extracomment>%1 is the address fetched, %2 a number of seconds.</extracomment>
        <translation>%1 n'a pas répondu dans le délai de %2 secondes.</translation>
    </message>
    <message>
        <source>%1 redirected without saying where (HTTP status %2).</source>
        <extracomment>%1 is the address fetched, %2 the status, such as &quot;302 Found&quot;.</extracomment>
        <translation>%1 a redirigé sans indiquer vers où (statut HTTP %2).</translation>
    </message>
    <message>
        <source>which is not a secure address</source>
        <translation>qui n'est pas une adresse sécurisée</translation>
    </message>
    <message>
        <source>which is not a web address</source>
        <translation>qui n'est pas une adresse web</translation>
    </message>
    <message>
        <source>%1 redirected to %2, %3.</source>
        <extracomment>%1 is the address fetched, %2 where it redirected to, %3 why that was refused, such as &quot;which is not a secure address&quot;.</extracomment>
        <translation>%1 a redirigé vers %2, %3.</translation>
    </message>
    <message>
        <source>%1 redirected more than %2 times.</source>
        <extracomment>%1 is the address fetched, %2 the most redirects followed.</extracomment>
        <translation>%1 a redirigé plus de %2 fois.</translation>
    </message>
    <message>
        <source>Could not fetch %1 securely: %2</source>
        <extracomment>%1 is the address fetched, %2 why, as the network library puts it.</extracomment>
        <translation>Impossible de récupérer %1 de façon sécurisée : %2</translation>
    </message>
    <message>
        <source>Could not fetch %1: %2</source>
        <extracomment>%1 is the address fetched, %2 why, as the network library puts it.</extracomment>
        <translation>Impossible de récupérer %1 : %2</translation>
    </message>
    <message>
        <source>an interim reply (HTTP status %1) that cannot be read past</source>
        <translation>une réponse intermédiaire (statut HTTP %1) au-delà de laquelle la lecture est impossible</translation>
    </message>
    <message>
        <source>HTTP status %1, which is not the file</source>
        <translation>le statut HTTP %1, qui n'est pas le fichier</translation>
    </message>
    <message>
        <source>%1 answered with %2.</source>
        <extracomment>%1 is the address fetched, %2 what it answered, such as &quot;HTTP status 304 Not Modified, which is not the file&quot;.</extracomment>
        <translation>%1 a répondu par %2.</translation>
    </message>
</context>
<context>
    <name>carddav::DavClient</name>
    <message>
        <source>The server answered %1 for %2.</source>
        <extracomment>%1 is an HTTP status code, %2 the address asked for.</extracomment>
        <translation>Le serveur a répondu %1 pour %2.</translation>
    </message>
    <message>
        <source>The address %1 is not secure: the password goes only over https, or to this computer.</source>
        <translation>L'adresse %1 n'est pas sécurisée : le mot de passe n'est envoyé que par https, ou vers cet ordinateur.</translation>
    </message>
    <message>
        <source>The server at %1 did not answer in time.</source>
        <translation>Le serveur %1 n'a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is larger than %1 MiB.</source>
        <translation>La réponse du serveur dépasse %1 MiB.</translation>
    </message>
    <message>
        <source>The server at %1 could not be reached: %2.</source>
        <extracomment>%2 says why, as the network library puts it.</extracomment>
        <translation>Le serveur %1 est injoignable : %2.</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>Le serveur a refusé le nom d'utilisateur ou le mot de passe.</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, another server.</source>
        <translation>Le serveur a transmis la requête à %1, un autre serveur.</translation>
    </message>
    <message>
        <source>The server sent the request on too many times.</source>
        <translation>Le serveur a transmis la requête trop de fois.</translation>
    </message>
    <message>
        <source>The server does not say where the user&apos;s address books are.</source>
        <translation>Le serveur n'indique pas où se trouvent les carnets d'adresses de l'utilisateur.</translation>
    </message>
</context>
<context>
    <name>carddav::FolderSync</name>
    <message numerus="yes">
        <source>%n card(s) sent</source>
        <translation>
            <numerusform>%n fiche envoyée</numerusform>
            <numerusform>%n fiches envoyées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) received</source>
        <translation>
            <numerusform>%n fiche reçue</numerusform>
            <numerusform>%n fiches reçues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted on the server</source>
        <translation>
            <numerusform>%n supprimée sur le serveur</numerusform>
            <numerusform>%n supprimées sur le serveur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved to the trash</source>
        <translation>
            <numerusform>%n mise à la corbeille</numerusform>
            <numerusform>%n mises à la corbeille</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed on both sides (copies kept beside them)</source>
        <extracomment>Cards changed both here and on the server: the server&apos;s version is kept, and this computer&apos;s as a copy beside it.</extracomment>
        <translation>
            <numerusform>%n modifiée des deux côtés (copie en conflit conservée à côté)</numerusform>
            <numerusform>%n modifiées des deux côtés (copies en conflit conservées à côté)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) not synced</source>
        <translation>
            <numerusform>%n fiche non synchronisée</numerusform>
            <numerusform>%n fiches non synchronisées</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing changed</source>
        <translation>aucun changement</translation>
    </message>
    <message>
        <source>%1: the server answered %2.</source>
        <extracomment>%1 is the card&apos;s file name, %2 an HTTP status code.</extracomment>
        <translation>%1 : le serveur a répondu %2.</translation>
    </message>
    <message>
        <source>%1: the server no longer has it.</source>
        <extracomment>%1 is the card&apos;s address on the server.</extracomment>
        <translation>%1 : le serveur ne l'a plus.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Guildkeep icon</source>
        <translation>Icône de Guildkeep</translation>
    </message>
</context>
<context>
    <name>frmAddressBookServer</name>
    <message>
        <source>Address Book Server</source>
        <translation>Serveur de carnets d'adresses</translation>
    </message>
    <message>
        <source>Keep this profiles folder in step with an address book on the clan&apos;s CardDAV server, such as Nextcloud or Radicale.</source>
        <translation>Synchronisez ce dossier de profils avec un carnet d'adresses du serveur CardDAV du clan, par exemple Nextcloud ou Radicale.</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse :</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>&amp;User Name:</source>
        <translation>Nom d'&amp;utilisateur :</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe :</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Se connecter</translation>
    </message>
    <message>
        <source>Address &amp;Books:</source>
        <translation>&amp;Carnets d'adresses :</translation>
    </message>
    <message>
        <source>Address Books</source>
        <translation>Carnets d'adresses</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>&amp;New Address Book…</source>
        <translation>&amp;Nouveau carnet d'adresses…</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>Se &amp;déconnecter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Type the address of the clan&apos;s address book server.</source>
        <translation>Saisissez l'adresse du serveur de carnets d'adresses du clan.</translation>
    </message>
    <message>
        <source>The address must begin with https:// : the password goes over plain http only to this computer.</source>
        <translation>L'adresse doit commencer par https:// : le mot de passe ne passe en http simple que vers cet ordinateur.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <source>The server has no address book for this user yet: make one with New Address Book.</source>
        <translation>Le serveur n'a encore aucun carnet d'adresses pour cet utilisateur : créez-en un avec « Nouveau carnet d'adresses ».</translation>
    </message>
    <message>
        <source>New Address Book</source>
        <translation>Nouveau carnet d'adresses</translation>
    </message>
    <message>
        <source>Name of the new address book:</source>
        <translation>Nom du nouveau carnet d'adresses :</translation>
    </message>
    <message>
        <source>Making the address book…</source>
        <translation>Création du carnet d'adresses…</translation>
    </message>
    <message>
        <source>Connect, then choose the address book to keep the cards in.</source>
        <translation>Connectez-vous, puis choisissez le carnet d'adresses où conserver les fiches.</translation>
    </message>
    <message>
        <source>Connect first, to check the address and the password.</source>
        <translation>Connectez-vous d'abord pour vérifier l'adresse et le mot de passe.</translation>
    </message>
</context>
<context>
    <name>frmClanRanks</name>
    <message>
        <source>Clan Ranks</source>
        <translation>Rangs du clan</translation>
    </message>
    <message>
        <source>The clan&apos;s ranks, highest first. The roster sorts its Clan Rank column in this order; ranks not listed come after.</source>
        <translation>Les rangs du clan, du plus élevé au plus bas. La liste des membres trie sa colonne « Clan Rank » dans cet ordre ; les rangs absents de cette liste viennent après.</translation>
    </message>
    <message>
        <source>New rank</source>
        <translation>Nouveau rang</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>Rangs</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Saves the profile in the Profiles folder</source>
        <translation>Enregistre le profil dans le dossier de profils</translation>
    </message>
    <message>
        <source>Ends the program without saving</source>
        <translation>Quitte le programme sans enregistrer</translation>
    </message>
    <message>
        <source>Roster</source>
        <translation>Liste des membres</translation>
    </message>
    <message>
        <source>&amp;Roster</source>
        <translation>&amp;Liste des membres</translation>
    </message>
    <message>
        <source>View Roster</source>
        <translation>Afficher la liste des membres</translation>
    </message>
    <message>
        <source>Clan Ranks…</source>
        <translation>Rangs du clan…</translation>
    </message>
    <message>
        <source>Export Cards…</source>
        <translation>Exporter des fiches…</translation>
    </message>
    <message>
        <source>Import Cards…</source>
        <translation>Importer des fiches…</translation>
    </message>
    <message>
        <source>Open Profiles Folder</source>
        <translation>Ouvrir le dossier de profils</translation>
    </message>
    <message>
        <source>Use Another Profiles Folder…</source>
        <translation>Utiliser un autre dossier de profils…</translation>
    </message>
    <message>
        <source>Address Book Server…</source>
        <translation>Serveur de carnets d'adresses…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message>
        <source>Saved user names</source>
        <translation>Noms d'utilisateur enregistrés</translation>
    </message>
    <message>
        <source>another card is opened</source>
        <translation>l'ouverture d'une autre fiche</translation>
    </message>
</context>
<context>
    <name>frmRoster</name>
    <message>
        <source>Roster</source>
        <translation>Liste des membres</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Shows the cards that hold every word typed</source>
        <translation>Affiche les fiches qui contiennent tous les mots saisis</translation>
    </message>
    <message>
        <source>Filter: type words to find cards</source>
        <translation>Filtre : saisissez des mots pour trouver des fiches</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Fiches</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Fiche</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>C&amp;hoose Photo…</source>
        <translation>&amp;Choisir une photo…</translation>
    </message>
    <message>
        <source>Re&amp;move Photo</source>
        <translation>&amp;Retirer la photo</translation>
    </message>
    <message>
        <source>&amp;New Card</source>
        <translation>&amp;Nouvelle fiche</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Open Card</source>
        <translation>Ouvrir la fiche</translation>
    </message>
    <message>
        <source>Export Selected…</source>
        <translation>Exporter la sélection…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Supprimer…</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Nouvelle fiche</translation>
    </message>
    <message>
        <source>Save Card</source>
        <translation>Enregistrer la fiche</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Steam</translation>
    </message>
    <message>
        <source>Battle.net</source>
        <translation>Battle.net</translation>
    </message>
    <message>
        <source>Xbox</source>
        <translation>Xbox</translation>
    </message>
    <message>
        <source>PlayStation</source>
        <translation>PlayStation</translation>
    </message>
    <message>
        <source>Twitch</source>
        <translation>Twitch</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Anniversaire</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>The photo cannot be shown.</source>
        <translation>La photo ne peut pas être affichée.</translation>
    </message>
    <message>
        <source>1999-04-23, or --04-23 without the year</source>
        <translation>1999-04-23, ou --04-23 sans l'année</translation>
    </message>
    <message>
        <source>No cards yet: they will be kept in %1.</source>
        <translation>Aucune fiche pour l'instant : elles seront conservées dans %1.</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %Ln card(s) from %2.</source>
        <extracomment>%1 is the number of cards shown, %2 the folder</extracomment>
        <translation>
            <numerusform>Affichage de %1 sur %Ln fiche du dossier %2.</numerusform>
            <numerusform>Affichage de %1 sur %Ln fiches du dossier %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of them cannot be read.</source>
        <translation>
            <numerusform>%Ln d'entre elles est illisible.</numerusform>
            <numerusform>%Ln d'entre elles sont illisibles.</numerusform>
        </translation>
    </message>
    <message>
        <source>The card window is closed, so cards cannot be opened.</source>
        <translation>La fenêtre de fiche est fermée, les fiches ne peuvent donc pas être ouvertes.</translation>
    </message>
    <message>
        <source>Reading the folder…</source>
        <translation>Lecture du dossier…</translation>
    </message>
    <message>
        <source>Delete Cards</source>
        <translation>Supprimer des fiches</translation>
    </message>
    <message numerus="yes">
        <source>Move the %Ln card(s) of %1 to the trash?</source>
        <extracomment>%1 lists the cards&apos; user names</extracomment>
        <translation>
            <numerusform>Mettre à la corbeille %Ln fiche, celle de %1 ?</numerusform>
            <numerusform>Mettre à la corbeille %Ln fiches, celles de %1 ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>another card is shown</source>
        <translation>l'affichage d'une autre fiche</translation>
    </message>
    <message>
        <source>The card %1 cannot be read: %2</source>
        <translation>La fiche %1 ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>No photo</source>
        <translation>Aucune photo</translation>
    </message>
    <message>
        <source>Choose Photo</source>
        <translation>Choisir une photo</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.gif)</source>
        <translation>Images (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
    <message>
        <source>The photo %1 cannot be used: it cannot be shown.</source>
        <translation>La photo %1 ne peut pas être utilisée : elle ne peut pas être affichée.</translation>
    </message>
    <message>
        <source>The card %1 was removed from the folder.</source>
        <translation>La fiche %1 a été retirée du dossier.</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>Click &apos;Check For Update&apos; to check for the newest version of App!
</source>
        <translation>Cliquez sur « Rechercher une mise à jour » pour vérifier si une nouvelle version d'App est disponible !
</translation>
    </message>
</context>
<context>
    <name>roster::RosterModel</name>
    <message>
        <source>The user name in this card, &quot;%1&quot;, is not the name of its file.</source>
        <translation>Le nom d'utilisateur de cette fiche, « %1 », ne correspond pas au nom de son fichier.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
</context>
</TS>
