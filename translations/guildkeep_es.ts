<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CardExchange</name>
    <message numerus="yes">
        <source>%Ln card(s) that could not be read were left out.</source>
        <translation>
            <numerusform>Se omitió %Ln ficha que no se pudo leer.</numerusform>
            <numerusform>Se omitieron %Ln fichas que no se pudieron leer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Cards</source>
        <translation>Exportar fichas</translation>
    </message>
    <message>
        <source>There is no card to export.</source>
        <translation>No hay ninguna ficha que exportar.</translation>
    </message>
    <message>
        <source>vCard (*.vcf)</source>
        <extracomment>A kind of file to export to; keep the pattern in brackets.</extracomment>
        <translation>vCard (*.vcf)</translation>
    </message>
    <message>
        <source>CSV for spreadsheets (*.csv)</source>
        <extracomment>A kind of file to export to; keep the pattern in brackets.</extracomment>
        <translation>CSV para hojas de cálculo (*.csv)</translation>
    </message>
    <message>
        <source>Exporting card %1 of %2…</source>
        <translation>Exportando la ficha %1 de %2…</translation>
    </message>
    <message>
        <source>The export was stopped: nothing was written to %1.</source>
        <translation>Se detuvo la exportación: no se escribió nada en %1.</translation>
    </message>
    <message numerus="yes">
        <source>Control characters, which vCard cannot carry, were left out of %Ln card(s): %1.</source>
        <extracomment>%1 lists the cards&apos; names.</extracomment>
        <translation>
            <numerusform>Se quitaron de %Ln ficha los caracteres de control, que vCard no admite: %1.</numerusform>
            <numerusform>Se quitaron de %Ln fichas los caracteres de control, que vCard no admite: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln card(s) to %1.</source>
        <extracomment>%1 is the file written.</extracomment>
        <translation>
            <numerusform>Se exportó %Ln ficha a %1.</numerusform>
            <numerusform>Se exportaron %Ln fichas a %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Cards</source>
        <translation>Importar fichas</translation>
    </message>
    <message>
        <source>Cards and vCards (*.txt *.vcf *.vcard)</source>
        <extracomment>Kinds of file to import; keep the patterns in brackets.</extracomment>
        <translation>Fichas y vCards (*.txt *.vcf *.vcard)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>Keep the pattern in brackets.</extracomment>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Importing card %1 of %2…</source>
        <translation>Importando la ficha %1 de %2…</translation>
    </message>
    <message>
        <source>Reading the files…</source>
        <translation>Leyendo los archivos…</translation>
    </message>
    <message>
        <source>Stopping after the card in hand…</source>
        <translation>Deteniendo tras la ficha en curso…</translation>
    </message>
    <message>
        <source>A card for &quot;%1&quot; is saved already. Replace it with the imported one?</source>
        <extracomment>%1 is the card&apos;s user name.</extracomment>
        <translation>Ya hay una ficha guardada para "%1". ¿Reemplazarla por la importada?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Reemplazar todas</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Omitir todas</translation>
    </message>
    <message>
        <source>An import or export of cards is under way. Try again once it is over.</source>
        <translation>Hay una importación o exportación de fichas en curso. Vuelva a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>Reading the profiles folder first, so that the export leaves no card out…</source>
        <translation>Primero se lee la carpeta de perfiles, para que la exportación no deje fuera ninguna ficha…</translation>
    </message>
</context>
<context>
    <name>CardStore</name>
    <message>
        <source>There is no folder to keep the profiles in: the program&apos;s folder cannot be written and no data folder of your own was found.</source>
        <translation>No hay ninguna carpeta donde guardar los perfiles: no se puede escribir en la carpeta del programa y no se encontró ninguna carpeta de datos del usuario.</translation>
    </message>
    <message>
        <source>The profiles folder %1 is not there.</source>
        <translation>La carpeta de perfiles %1 no se encuentra.</translation>
    </message>
    <message>
        <source>Could not read the profile %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>No se pudo leer el perfil %1: %2</translation>
    </message>
    <message>
        <source>Could not write the profile %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>No se pudo escribir el perfil %1: %2</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>no es un archivo normal.</translation>
    </message>
    <message>
        <source>it is a link that cannot be followed.</source>
        <translation>es un enlace que no se puede seguir.</translation>
    </message>
    <message>
        <source>The profile %1 is a link that leads out of the profiles folder or to no file at all; it was left alone.</source>
        <translation>El perfil %1 es un enlace que lleva fuera de la carpeta de perfiles o a ningún archivo; se dejó como estaba.</translation>
    </message>
    <message>
        <source>A card for &quot;%1&quot; is saved already: %2.</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation>Ya hay una ficha guardada para "%1": %2.</translation>
    </message>
    <message numerus="yes">
        <source>There is no profile named exactly &quot;%1&quot; in %2, and %n differ from it only in case: %3. Type the name as one of them is written.</source>
        <extracomment>%1 is the user name typed; %2 the profiles folder; %3 the names there.</extracomment>
        <translation>
            <numerusform>No hay ningún perfil llamado exactamente "%1" en %2, y hay %n que solo se diferencia en mayúsculas y minúsculas: %3. El nombre debe escribirse tal como aparece en él.</numerusform>
            <numerusform>No hay ningún perfil llamado exactamente "%1" en %2, y hay %n que solo se diferencian en mayúsculas y minúsculas: %3. El nombre debe escribirse tal como aparece en uno de ellos.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no profile for this user name: %1</source>
        <translation>No hay ningún perfil para este nombre de usuario: %1</translation>
    </message>
    <message>
        <source>The profile %1 is no longer there.</source>
        <translation>El perfil %1 ya no existe.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be used: %2</source>
        <extracomment>%1 is a picture file; %2 why not.</extracomment>
        <translation>No se puede usar la foto %1: %2</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB.</source>
        <translation>ocupa más de 1 MiB.</translation>
    </message>
    <message>
        <source>it is not a JPEG, PNG or GIF picture.</source>
        <translation>no es una imagen JPEG, PNG ni GIF.</translation>
    </message>
    <message>
        <source>Could not read the clan&apos;s ranks from %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>No se pudieron leer los rangos del clan de %1: %2</translation>
    </message>
    <message>
        <source>Could not write the clan&apos;s ranks to %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>No se pudieron escribir los rangos del clan en %1: %2</translation>
    </message>
    <message>
        <source>it is a link that leads out of the profiles folder or to no file at all.</source>
        <translation>es un enlace que lleva fuera de la carpeta de perfiles o a ningún archivo.</translation>
    </message>
</context>
<context>
    <name>CardText</name>
    <message>
        <source>item %1</source>
        <extracomment>%1 is the item&apos;s place in the profile file: 1 for the first.</extracomment>
        <translation>elemento %1</translation>
    </message>
    <message>
        <source>it holds a control character (U+%1), which address books cannot keep</source>
        <extracomment>%1 is the character&apos;s code, in hexadecimal.</extracomment>
        <translation>contiene un carácter de control (U+%1), que las libretas de direcciones no pueden guardar</translation>
    </message>
    <message>
        <source>it is longer than %1 characters</source>
        <translation>tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>it holds a NUL character</source>
        <translation>contiene un carácter NUL</translation>
    </message>
    <message>
        <source>it holds half a character</source>
        <translation>contiene un carácter incompleto</translation>
    </message>
    <message>
        <source>it is longer than a box holds (%1 characters)</source>
        <translation>no cabe en un cuadro de texto (%1 caracteres)</translation>
    </message>
    <message>
        <source>it holds a line break</source>
        <translation>contiene un salto de línea</translation>
    </message>
    <message>
        <source>it holds a double quote with a comma, a line end or text after it</source>
        <translation>contiene una comilla doble seguida de una coma, un fin de línea o texto</translation>
    </message>
    <message>
        <source>it would not read back as one value</source>
        <translation>no se volvería a leer como un solo valor</translation>
    </message>
    <message>
        <source>Could not read the profile %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>No se pudo leer el perfil %1: %2</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be saved so that it loads back as it was typed: %3. Nothing was saved.</source>
        <extracomment>%1 is a field&apos;s label, such as Clan Name, or &quot;item 2&quot;; %2 its value; %3 why.</extracomment>
        <translation>El valor "%2" (%1) no se puede guardar de forma que se vuelva a cargar tal como se escribió: %3. No se guardó nada.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be saved: %3. Nothing was saved.</source>
        <extracomment>%1 is a field&apos;s label, such as Discord, or UID; %2 its value; %3 why.</extracomment>
        <translation>El valor "%2" (%1) no se puede guardar: %3. No se guardó nada.</translation>
    </message>
    <message>
        <source>it is not a date; write it as 1999-04-23, or --04-23 without the year</source>
        <translation>no es una fecha; debe escribirse como 1999-04-23, o --04-23 sin el año</translation>
    </message>
    <message>
        <source>The card keeps more than %1 lines besides its fields. Nothing was saved.</source>
        <translation>La ficha contiene más de %1 líneas además de sus campos. No se guardó nada.</translation>
    </message>
    <message>
        <source>The label &quot;%1&quot; cannot be saved: it cannot label an item. Nothing was saved.</source>
        <translation>La etiqueta "%1" no se puede guardar: no puede servir de etiqueta a un elemento. No se guardó nada.</translation>
    </message>
    <message>
        <source>The card would take more than %1 MiB. Nothing was saved.</source>
        <translation>La ficha ocuparía más de %1 MiB. No se guardó nada.</translation>
    </message>
    <message>
        <source>The profile %1 is not a text file.</source>
        <translation>El perfil %1 no es un archivo de texto.</translation>
    </message>
    <message>
        <source>In the profile %1, the %2 is longer than a box holds (%3 characters); nothing was loaded.</source>
        <extracomment>%1 is a file; %2 a field&apos;s label, such as Clan Name, or &quot;item 2&quot;.</extracomment>
        <translation>En el perfil %1, el valor de %2 no cabe en un cuadro de texto (%3 caracteres); no se cargó nada.</translation>
    </message>
    <message>
        <source>The profile %1 ends after %2 of its %3 items.</source>
        <extracomment>%1 is a file; %2 how many items it holds; %3 how many a profile has.</extracomment>
        <translation>El perfil %1 termina tras %2 de sus %3 elementos.</translation>
    </message>
    <message>
        <source>The profile %1 holds more after its card than a card keeps; nothing was loaded.</source>
        <translation>El perfil %1 contiene, tras su ficha, más de lo que admite una ficha; no se cargó nada.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no display could be reached (DISPLAY is &quot;%1&quot;, WAYLAND_DISPLAY is &quot;%2&quot;)</source>
        <extracomment>%1 and %2 are the values of those environment variables.</extracomment>
        <translation>no se pudo acceder a ninguna pantalla (DISPLAY es "%1", WAYLAND_DISPLAY es "%2")</translation>
    </message>
    <message>
        <source>there is no window system plugin &quot;%1&quot; (QT_QPA_PLATFORM is &quot;%2&quot;)</source>
        <extracomment>%1 is the plugin&apos;s name, %2 the value of that environment variable.</extracomment>
        <translation>no existe el complemento de sistema de ventanas "%1" (QT_QPA_PLATFORM es "%2")</translation>
    </message>
    <message>
        <source>no display could be reached (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>no se pudo acceder a ninguna pantalla (no están definidas ni DISPLAY ni WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>cannot open a window: %1.</source>
        <extracomment>%1 says why, such as &quot;no display could be reached&quot;.</extracomment>
        <translation>no se puede abrir una ventana: %1.</translation>
    </message>
    <message>
        <source>no address book server is set for %1: choose one with Roster, Address Book Server… in the program.</source>
        <extracomment>%1 is the profiles folder; Roster, Address Book Server… is the menu and its item.</extracomment>
        <translation>no hay ningún servidor de libretas de direcciones configurado para %1: hay que elegir uno con Lista de miembros, Servidor de libretas de direcciones… en el programa.</translation>
    </message>
    <message>
        <source>the keyring holds no password for %1 at %2: sync once in the program (Roster, Sync Now) to keep it there.</source>
        <extracomment>%1 is the user name, %2 the server&apos;s host name.</extracomment>
        <translation>el llavero no contiene ninguna contraseña para %1 en %2: hay que sincronizar una vez en el programa (Lista de miembros, Sincronizar ahora) para guardarla en él.</translation>
    </message>
    <message>
        <source>Synced %1 with %2: %3.</source>
        <extracomment>%1 is the profiles folder, %2 the address book&apos;s name, %3 what the sync did, such as &quot;2 cards sent, 1 card received&quot;.</extracomment>
        <translation>Se sincronizó %1 con %2: %3.</translation>
    </message>
    <message>
        <source>the sync failed: %1</source>
        <translation>la sincronización falló: %1</translation>
    </message>
    <message>
        <source>Shows these options and exits.</source>
        <translation>Muestra estas opciones y sale.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and exits.</source>
        <translation>Muestra la versión del programa y sale.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The value of the --profiles option, as the help shows it: --profiles &lt;folder&gt;.</extracomment>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>Syncs the cards with their address book server once, without a window, says what changed, and exits: 0 when all went well, else 1.</source>
        <translation>Sincroniza una vez las fichas con su servidor de libretas de direcciones, sin ventana, indica qué cambió y sale: con 0 si todo fue bien y, si no, con 1.</translation>
    </message>
    <message>
        <source>Keeps the profile cards of an online gaming clan&apos;s members.</source>
        <translation>Guarda las fichas de perfil de los miembros de un clan de juegos en línea.</translation>
    </message>
    <message>
        <source>files</source>
        <extracomment>The name of the files the command line takes, as the help lists it.</extracomment>
        <translation>archivos</translation>
    </message>
    <message>
        <source>vCard, CSV or card files whose cards to import.</source>
        <translation>Archivos vCard, CSV o de fichas de los que importar las fichas.</translation>
    </message>
    <message>
        <source>[files…]</source>
        <extracomment>How the files are written in the help&apos;s usage line.</extracomment>
        <translation>[archivos…]</translation>
    </message>
    <message>
        <source>Try &quot;guildkeep --help&quot;.</source>
        <extracomment>Keep &quot;guildkeep --help&quot; as it is: it is the command to type.</extracomment>
        <translation>Para obtener ayuda: "guildkeep --help".</translation>
    </message>
    <message>
        <source>Keeps the cards in &lt;folder&gt;. They are kept in %1.</source>
        <extracomment>&lt;folder&gt; is the option&apos;s value, named as in &quot;--profiles &lt;folder&gt;&quot;; %1 is the folder in use.</extracomment>
        <translation>Guarda las fichas en &lt;carpeta&gt;. Carpeta en uso: %1.</translation>
    </message>
    <message>
        <source>no folder now</source>
        <translation>ninguna, por ahora</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>its row is longer than 4 MiB</source>
        <translation>su fila ocupa más de 4 MiB</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Choose a file name ending in .vcf for vCard or .csv for a spreadsheet, not %1.</source>
        <translation>El nombre del archivo debe terminar en .vcf para vCard o en .csv para hoja de cálculo, no en %1.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file; %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Nothing was imported from %1: %2</source>
        <extracomment>%1 is a file; %2 why it was refused.</extracomment>
        <translation>No se importó nada de %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read past its card %2: %3</source>
        <extracomment>%1 is a file; %2 how many of its cards were read; %3 why it was read no further.</extracomment>
        <translation>%1 no se pudo leer más allá de su ficha %2: %3</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>no es un archivo normal.</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB.</source>
        <translation>ocupa más de %1 MiB.</translation>
    </message>
    <message>
        <source>it is too large for a card file.</source>
        <translation>es demasiado grande para un archivo de fichas.</translation>
    </message>
    <message>
        <source>it is UTF-16 text with broken characters.</source>
        <translation>es texto UTF-16 con caracteres dañados.</translation>
    </message>
    <message>
        <source>it is a table without a Username column, not cards.</source>
        <extracomment>Username is the column&apos;s label as the file has it.</extracomment>
        <translation>es una tabla sin columna Username, no un archivo de fichas.</translation>
    </message>
    <message>
        <source>it holds no card.</source>
        <translation>no contiene ninguna ficha.</translation>
    </message>
    <message>
        <source>card %1</source>
        <extracomment>%1 is the card&apos;s place in its file: 1 for the first.</extracomment>
        <translation>ficha %1</translation>
    </message>
    <message>
        <source>%1 from %2: %3</source>
        <extracomment>%1 is a card; %2 the file it is in; %3 why it was not taken.</extracomment>
        <translation>%1 de %2: %3</translation>
    </message>
    <message>
        <source>it has no user name, nor a full name or e-mail address to make one from.</source>
        <translation>no tiene nombre de usuario, ni un nombre completo o una dirección de correo electrónico con que crear uno.</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <extracomment>%1 is a card; %2 what its user name was made from (&quot;its full name&quot;).</extracomment>
        <translation>%1 (a partir de %2)</translation>
    </message>
    <message>
        <source>it holds more than %1 cards.</source>
        <translation>contiene más de %1 fichas.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln archivo</numerusform>
            <numerusform>%Ln archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>The import was stopped before any card was read.</source>
        <translation>Se detuvo la importación antes de leer ninguna ficha.</translation>
    </message>
    <message numerus="yes">
        <source>The import was stopped after %1 of %Ln card(s).</source>
        <extracomment>%1 is how many cards were done.</extracomment>
        <translation>
            <numerusform>Se detuvo la importación tras %1 de %Ln ficha.</numerusform>
            <numerusform>Se detuvo la importación tras %1 de %Ln fichas.</numerusform>
        </translation>
    </message>
    <message>
        <source>No card was imported from %1.</source>
        <extracomment>%1 is how many files, as &quot;3 files&quot;.</extracomment>
        <translation>No se importó ninguna ficha de %1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln card(s) imported from %1.</source>
        <extracomment>%1 is how many files, as &quot;3 files&quot;.</extracomment>
        <translation>
            <numerusform>Se importó %Ln ficha de %1.</numerusform>
            <numerusform>Se importaron %Ln fichas de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Added: none.</source>
        <translation>Añadidas: ninguna.</translation>
    </message>
    <message>
        <source>Added %1: %2.</source>
        <extracomment>%1 is how many; %2 their names.</extracomment>
        <translation>Añadidas (%1): %2.</translation>
    </message>
    <message>
        <source>Replaced: none.</source>
        <translation>Reemplazadas: ninguna.</translation>
    </message>
    <message>
        <source>Replaced %1: %2.</source>
        <extracomment>%1 is how many; %2 their names.</extracomment>
        <translation>Reemplazadas (%1): %2.</translation>
    </message>
    <message>
        <source>Skipped: none.</source>
        <translation>Omitidas: ninguna.</translation>
    </message>
    <message>
        <source>Skipped %1: %2.</source>
        <extracomment>%1 is how many; %2 their names.</extracomment>
        <translation>Omitidas (%1): %2.</translation>
    </message>
    <message>
        <source>User names made for contacts without one %1: %2.</source>
        <extracomment>%1 is how many; %2 the user names, each with what it was made from.</extracomment>
        <translation>Nombres de usuario creados para contactos que no tenían (%1): %2.</translation>
    </message>
    <message>
        <source>- and %1 more</source>
        <translation>- y %1 más</translation>
    </message>
    <message>
        <source>Refused: none.</source>
        <translation>Rechazadas: ninguna.</translation>
    </message>
    <message>
        <source>Refused %1:</source>
        <extracomment>%1 is how many cards were refused; a list of them follows.</extracomment>
        <translation>Rechazadas (%1):</translation>
    </message>
    <message>
        <source>Left out of cards taken %1:</source>
        <extracomment>%1 is how many things were left out; a list of them follows.</extracomment>
        <translation>Descartado de las fichas importadas (%1):</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more file(s) could not be read.</source>
        <translation>
            <numerusform>No se pudo leer %Ln archivo más.</numerusform>
            <numerusform>No se pudieron leer %Ln archivos más.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Cards</source>
        <translation>Importar fichas</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Error %1: %2</source>
        <extracomment>%1 is the failure&apos;s number, %2 says what failed.</extracomment>
        <translation>Error %1: %2</translation>
    </message>
</context>
<context>
    <name>Multistatus</name>
    <message>
        <source>The server&apos;s reply could not be read: %1.</source>
        <extracomment>%1 says why, such as &quot;it is not a multistatus&quot;.</extracomment>
        <translation>No se pudo leer la respuesta del servidor: %1.</translation>
    </message>
    <message>
        <source>it is not a multistatus</source>
        <translation>no es una respuesta multistatus</translation>
    </message>
    <message>
        <source>it lists more than %1 resources</source>
        <translation>enumera más de %1 recursos</translation>
    </message>
    <message>
        <source>it declares a document type</source>
        <translation>declara un tipo de documento</translation>
    </message>
    <message>
        <source>a response names no resource</source>
        <translation>una respuesta no indica ningún recurso</translation>
    </message>
    <message>
        <source>a card is larger than %1 MiB</source>
        <translation>una ficha ocupa más de %1 MiB</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>ocupa más de %1 MiB</translation>
    </message>
</context>
<context>
    <name>ProfilesFolder</name>
    <message>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>you cannot write to it</source>
        <translation>no se puede escribir en ella</translation>
    </message>
    <message>
        <source>named in %1</source>
        <extracomment>%1 is the settings file.</extracomment>
        <translation>indicada en %1</translation>
    </message>
    <message>
        <source>%1 named in %2</source>
        <extracomment>%1 is a folder; %2 the settings file.</extracomment>
        <translation>%1 (indicada en %2)</translation>
    </message>
    <message>
        <source>it is not a whole path, beginning with &quot;/&quot;</source>
        <translation>no es una ruta completa que empiece por "/"</translation>
    </message>
    <message>
        <source>No other folder could be found for them.</source>
        <translation>No se encontró ninguna otra carpeta para ellas.</translation>
    </message>
    <message>
        <source>Cards are kept in %1 instead.</source>
        <translation>En su lugar, las fichas se guardan en %1.</translation>
    </message>
    <message>
        <source>The profiles folder %1 cannot be used: %2. %3</source>
        <extracomment>%1 is a folder; %2 why not; %3 a sentence on where cards are kept instead.</extracomment>
        <translation>La carpeta de perfiles %1 no se puede usar: %2. %3</translation>
    </message>
    <message>
        <source>There is nowhere to keep cards: the program&apos;s folder has no Profiles folder you can write to, and no home folder of your own was found. Start the program with --profiles and a folder.</source>
        <translation>No hay ningún sitio donde guardar las fichas: la carpeta del programa no tiene ninguna carpeta Profiles en la que se pueda escribir y no se encontró ninguna carpeta personal del usuario. Hay que iniciar el programa con --profiles y una carpeta.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>The desktop could not open the profiles folder. The cards are kept in %1</source>
        <translation>El escritorio no pudo abrir la carpeta de perfiles. Las fichas se guardan en %1</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Elegir carpeta…</translation>
    </message>
    <message>
        <source>Use the Default</source>
        <translation>Usar la predeterminada</translation>
    </message>
    <message>
        <source>Cards are kept in %1.

Choose another folder for them, such as one a file-sync tool shares with your clan, or go back to the default folder.</source>
        <translation>Las fichas se guardan en %1.

Se puede elegir otra carpeta para ellas, como una que una herramienta de sincronización de archivos comparta con el clan, o volver a la carpeta predeterminada.</translation>
    </message>
    <message>
        <source>Cards are kept in %1.

Choose another folder for them, such as one a file-sync tool shares with your clan.</source>
        <translation>Las fichas se guardan en %1.

Se puede elegir otra carpeta para ellas, como una que una herramienta de sincronización de archivos comparta con el clan.</translation>
    </message>
    <message>
        <source>Profiles Folder</source>
        <translation>Carpeta de perfiles</translation>
    </message>
    <message>
        <source>Use Another Profiles Folder</source>
        <translation>Usar otra carpeta de perfiles</translation>
    </message>
    <message>
        <source>The profiles folder %1 cannot be used: %2. Cards are still kept in %3.</source>
        <extracomment>%1 is the folder chosen, %2 why it cannot be used, %3 the folder in use.</extracomment>
        <translation>La carpeta de perfiles %1 no se puede usar: %2. Las fichas se siguen guardando en %3.</translation>
    </message>
    <message>
        <source>Cards are now kept in %1.</source>
        <translation>Ahora las fichas se guardan en %1.</translation>
    </message>
</context>
<context>
    <name>SaveAsking</name>
    <message>
        <source>The card of &quot;%1&quot; was changed by another program since it was opened here: %2. Replace it with this one?</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation>Otro programa modificó la ficha de "%1" después de que se abriera aquí: %2. ¿Reemplazarla por esta?</translation>
    </message>
    <message>
        <source>A card for &quot;%1&quot; that was not opened here is saved already, in %2. Replace it with this one?</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation>Ya hay guardada una ficha para "%1" que no se abrió aquí, en %2. ¿Reemplazarla por esta?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The card has changes that are not saved. Save them before %1?</source>
        <extracomment>%1 is what comes next, such as &quot;another card is opened&quot;.</extracomment>
        <translation>La ficha tiene cambios sin guardar. ¿Guardarlos antes de %1?</translation>
    </message>
    <message>
        <source>The card of &quot;%1&quot; has changes that are not saved. Save them before %2?</source>
        <extracomment>%1 is a user name; %2 what comes next, such as &quot;another card is opened&quot;.</extracomment>
        <translation>La ficha de "%1" tiene cambios sin guardar. ¿Guardarlos antes de %2?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>The clan&apos;s ranks were changed by another program since this window read them. Replace them with these?</source>
        <translation>Otro programa modificó los rangos del clan después de que esta ventana los leyera. ¿Reemplazarlos por estos?</translation>
    </message>
    <message>
        <source>The card of &quot;%1&quot; was removed from the profiles folder since it was opened here: %2. Save it again?</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation>La ficha de "%1" se quitó de la carpeta de perfiles después de que se abriera aquí: %2. ¿Guardarla de nuevo?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it names several folders, %1, where one is needed</source>
        <extracomment>Why the settings&apos; profiles folder is no folder; %1 lists the folders.</extracomment>
        <translation>indica varias carpetas (%1) donde solo se necesita una</translation>
    </message>
</context>
<context>
    <name>ShownText</name>
    <message>
        <source> and %1 more</source>
        <extracomment>Ends a list of names cut short: &quot;Ann, Bob and 40 more&quot;; the space starts it.</extracomment>
        <translation> y %1 más</translation>
    </message>
</context>
<context>
    <name>SyncController</name>
    <message>
        <source>Not synced yet.</source>
        <translation>Sin sincronizar todavía.</translation>
    </message>
    <message>
        <source>Not synced: the password for %1 is needed (Roster, Sync Now).</source>
        <extracomment>%1 is the server&apos;s host name; Roster, Sync Now is the menu and its item.</extracomment>
        <translation>Sin sincronizar: se necesita la contraseña de %1 (Lista de miembros, Sincronizar ahora).</translation>
    </message>
    <message>
        <source>Address Book Server</source>
        <translation>Servidor de libretas de direcciones</translation>
    </message>
    <message>
        <source>Password for %1 at %2:</source>
        <extracomment>%1 is the user name, %2 the server&apos;s host name.</extracomment>
        <translation>Contraseña de %1 en %2:</translation>
    </message>
    <message>
        <source>Not synced: no password was given.</source>
        <translation>Sin sincronizar: no se introdujo ninguna contraseña.</translation>
    </message>
    <message>
        <source>Syncing with %1…</source>
        <extracomment>%1 is the address book&apos;s name.</extracomment>
        <translation>Sincronizando con %1…</translation>
    </message>
    <message>
        <source>Sync failed at %1: %2</source>
        <extracomment>%1 is the time of day, %2 why the sync failed.</extracomment>
        <translation>La sincronización falló a las %1: %2</translation>
    </message>
    <message>
        <source>The server refused the password. </source>
        <extracomment>Said before asking for the password again; the space ends it.</extracomment>
        <translation>El servidor rechazó la contraseña. </translation>
    </message>
    <message>
        <source>Synced with %1 at %2: %3.</source>
        <extracomment>%1 is the address book&apos;s name, %2 the time of day, %3 what the sync did, such as &quot;2 cards sent, 1 card received&quot;.</extracomment>
        <translation>Sincronizado con %1 a las %2: %3.</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>There is no trash on this system for the cards in %1, and cards are never removed for good: nothing was deleted.</source>
        <translation>En este sistema no hay papelera para las fichas de %1, y las fichas nunca se eliminan definitivamente: no se eliminó nada.</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>No se eliminó nada.</translation>
    </message>
    <message>
        <source>These were: %1.</source>
        <extracomment>%1 lists the files deleted.</extracomment>
        <translation>Antes se eliminaron: %1.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash in %2 (%3). %4</source>
        <extracomment>%1 is a file; %2 the trash folder; %3 the system&apos;s reason; %4 a sentence on what was deleted before it.</extracomment>
        <translation>No se pudo mover %1 a la papelera de %2 (%3). %4</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>%1 does not hold a version number such as 2.1, but &quot;%2&quot;.</source>
        <extracomment>%1 is the address of the version file, %2 what it holds instead.</extracomment>
        <translation>%1 no contiene un número de versión como 2.1, sino "%2".</translation>
    </message>
</context>
<context>
    <name>UserName</name>
    <message>
        <source>A user name is needed: it names the profile&apos;s file. Type one in the Username box.</source>
        <extracomment>Username is the box&apos;s label in the main window, which stays as it is.</extracomment>
        <translation>Se necesita un nombre de usuario: da nombre al archivo del perfil. Hay que escribir uno en el cuadro "Username".</translation>
    </message>
    <message>
        <source>The user name &quot;%1&quot; cannot name a profile file: %2</source>
        <extracomment>%1 is the user name; %2 why not.</extracomment>
        <translation>El nombre de usuario "%1" no puede dar nombre a un archivo de perfil: %2</translation>
    </message>
    <message>
        <source>it holds a broken character.</source>
        <translation>contiene un carácter dañado.</translation>
    </message>
    <message>
        <source>it holds &quot;/&quot;, &quot;\&quot;, a control character or an invisible formatting character.</source>
        <translation>contiene "/", "\", un carácter de control o un carácter de formato invisible.</translation>
    </message>
    <message>
        <source>it takes %1 bytes, and a profile&apos;s name may take at most %2.</source>
        <translation>ocupa %1 bytes, y el nombre de un perfil puede ocupar como máximo %2.</translation>
    </message>
</context>
<context>
    <name>VCard</name>
    <message>
        <source>its %1 on line %2 is not UTF-8 text, as a version 4.0 card must be</source>
        <extracomment>%1 is the name of a vCard property, such as TEL; %2 a line number.</extracomment>
        <translation>su %1 de la línea %2 no es texto UTF-8, como exige la versión 4.0 de vCard</translation>
    </message>
    <message>
        <source>its %1 on line %2 is in a character set this program does not know, &quot;%3&quot;</source>
        <extracomment>%1 is the name of a vCard property, such as TEL; %2 a line number; %3 the character set&apos;s name.</extracomment>
        <translation>su %1 de la línea %2 está en un juego de caracteres que este programa no conoce, "%3"</translation>
    </message>
    <message>
        <source>its line %1 is longer than %2 MiB</source>
        <translation>su línea %1 ocupa más de %2 MiB</translation>
    </message>
    <message>
        <source>it has no END:VCARD before the card that begins on line %1</source>
        <translation>no tiene END:VCARD antes de la ficha que empieza en la línea %1</translation>
    </message>
    <message>
        <source>it has more than 10,000 lines</source>
        <translation>tiene más de 10 000 líneas</translation>
    </message>
    <message>
        <source>it has no END:VCARD before the end of the file</source>
        <translation>no tiene END:VCARD antes del final del archivo</translation>
    </message>
    <message numerus="yes">
        <source>%Ln line(s) that are no vCard lines, the first its line %1</source>
        <extracomment>%1 is the number of the first such line.</extracomment>
        <translation>
            <numerusform>%Ln línea que no es de vCard: su línea %1</numerusform>
            <numerusform>%Ln líneas que no son de vCard; la primera, su línea %1</numerusform>
        </translation>
    </message>
    <message>
        <source>it gives no VERSION</source>
        <translation>no indica VERSION</translation>
    </message>
    <message>
        <source>its line %1 gives version %2; only 2.1, 3.0 and 4.0 are read</source>
        <translation>su línea %1 indica la versión %2; solo se leen la 2.1, la 3.0 y la 4.0</translation>
    </message>
    <message>
        <source>its line %1 is not UTF-8 text, as a version 4.0 card must be</source>
        <translation>su línea %1 no es texto UTF-8, como exige la versión 4.0 de vCard</translation>
    </message>
    <message>
        <source>its %1 on line %2, longer than 1 MiB</source>
        <extracomment>%1 is the name of a vCard property, such as NOTE; %2 a line number.</extracomment>
        <translation>su %1 de la línea %2, de más de 1 MiB</translation>
    </message>
    <message>
        <source>its %1 on line %2, whose data cannot be decoded</source>
        <extracomment>%1 is the name of a vCard property, such as KEY; %2 a line number.</extracomment>
        <translation>su %1 de la línea %2, cuyos datos no se pueden descodificar</translation>
    </message>
    <message>
        <source>what it holds after its 1,000th line</source>
        <translation>lo que contiene después de su línea 1000</translation>
    </message>
    <message>
        <source>the control characters it held, which no card holds</source>
        <translation>los caracteres de control que contenía, que ninguna ficha admite</translation>
    </message>
    <message>
        <source>its photo, larger than 1 MiB</source>
        <translation>su foto, de más de 1 MiB</translation>
    </message>
    <message>
        <source>its photo, not a JPEG, PNG or GIF picture</source>
        <translation>su foto, que no es una imagen JPEG, PNG ni GIF</translation>
    </message>
    <message>
        <source>its full name</source>
        <translation>su nombre completo</translation>
    </message>
    <message>
        <source>its e-mail address</source>
        <translation>su dirección de correo electrónico</translation>
    </message>
    <message>
        <source>its %1 is longer than %2 characters</source>
        <extracomment>%1 is a field&apos;s label, such as Clan Name.</extracomment>
        <translation>su %1 tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>it is UTF-16 text with broken characters</source>
        <translation>es texto UTF-16 con caracteres dañados</translation>
    </message>
</context>
<context>
    <name>WebFetch</name>
    <message>
        <source>%1 sent more than %2 bytes.</source>
        <extracomment>%1 is the address fetched, %2 a number of bytes.</extracomment>
        <translation>%1 envió más de %2 bytes.</translation>
    </message>
    <message>
        <source>%1 sent a coded reply that cannot be decoded.</source>
        <extracomment>%1 is the address fetched.</extracomment>
        <translation>%1 envió una respuesta codificada que no se puede descodificar.</translation>
    </message>
    <message>
        <source>%1 did not finish sending within %2 seconds.</source>
        <extracomment>%1 is the address fetched, %2 a number of seconds.</extracomment>
        <translation>%1 no terminó de enviar en %2 segundos.</translation>
    </message>
    <message>
        <source>%1 sent its reply coded as &quot;%2&quot;, which cannot be read.</source>
        <extracomment>%1 is the address fetched, %2 the coding the server named, such as &quot;br&quot;.</extracomment>
        <translation>%1 envió su respuesta codificada como "%2", que no se puede leer.</translation>
    </message>
    <message>
        <source>%1 answered with HTTP status %2.</source>
        <extracomment>%1 is the address fetched, %2 the status, such as &quot;404 Not Found&quot;.</extracomment>
        <translation>%1 respondió con el estado HTTP %2.</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds.</source>
        <extracomment>%1 is the address fetched, %2 a number of seconds.</extracomment>
        <translation>%1 no respondió en %2 segundos.</translation>
    </message>
    <message>
        <source>%1 redirected without saying where (HTTP status %2).</source>
        <extracomment>%1 is the address fetched, %2 the status, such as &quot;302 Found&quot;.</extracomment>
        <translation>%1 redirigió sin indicar adónde (estado HTTP %2).</translation>
    </message>
    <message>
        <source>which is not a secure address</source>
        <translation>que no es una dirección segura</translation>
    </message>
    <message>
        <source>which is not a web address</source>
        <translation>que no es una dirección web</translation>
    </message>
    <message>
        <source>%1 redirected to %2, %3.</source>
        <extracomment>%1 is the address fetched, %2 where it redirected to, %3 why that was refused, such as &quot;which is not a secure address&quot;.</extracomment>
        <translation>%1 redirigió a %2, %3.</translation>
    </message>
    <message>
        <source>%1 redirected more than %2 times.</source>
        <extracomment>%1 is the address fetched, %2 the most redirects followed.</extracomment>
        <translation>%1 redirigió más de %2 veces.</translation>
    </message>
    <message>
        <source>Could not fetch %1 securely: %2</source>
        <extracomment>%1 is the address fetched, %2 why, as the network library puts it.</extracomment>
        <translation>No se pudo descargar %1 de forma segura: %2</translation>
    </message>
    <message>
        <source>Could not fetch %1: %2</source>
        <extracomment>%1 is the address fetched, %2 why, as the network library puts it.</extracomment>
        <translation>No se pudo descargar %1: %2</translation>
    </message>
    <message>
        <source>an interim reply (HTTP status %1) that cannot be read past</source>
        <translation>un mensaje provisional (estado HTTP %1) tras el que no se puede seguir leyendo</translation>
    </message>
    <message>
        <source>HTTP status %1, which is not the file</source>
        <translation>el estado HTTP %1, que no es el archivo</translation>
    </message>
    <message>
        <source>%1 answered with %2.</source>
        <extracomment>%1 is the address fetched, %2 what it answered, such as &quot;HTTP status 304 Not Modified, which is not the file&quot;.</extracomment>
        <translation>%1 respondió con %2.</translation>
    </message>
</context>
<context>
    <name>carddav::DavClient</name>
    <message>
        <source>The server answered %1 for %2.</source>
        <extracomment>%1 is an HTTP status code, %2 the address asked for.</extracomment>
        <translation>El servidor respondió %1 para %2.</translation>
    </message>
    <message>
        <source>The address %1 is not secure: the password goes only over https, or to this computer.</source>
        <translation>La dirección %1 no es segura: la contraseña solo se envía por https o a este mismo equipo.</translation>
    </message>
    <message>
        <source>The server at %1 did not answer in time.</source>
        <translation>El servidor de %1 no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is larger than %1 MiB.</source>
        <translation>La respuesta del servidor ocupa más de %1 MiB.</translation>
    </message>
    <message>
        <source>The server at %1 could not be reached: %2.</source>
        <extracomment>%2 says why, as the network library puts it.</extracomment>
        <translation>No se pudo acceder al servidor de %1: %2.</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>El servidor rechazó el nombre de usuario o la contraseña.</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, another server.</source>
        <translation>El servidor reenvió la solicitud a %1, que es otro servidor.</translation>
    </message>
    <message>
        <source>The server sent the request on too many times.</source>
        <translation>El servidor reenvió la solicitud demasiadas veces.</translation>
    </message>
    <message>
        <source>The server does not say where the user&apos;s address books are.</source>
        <translation>El servidor no indica dónde están las libretas de direcciones del usuario.</translation>
    </message>
</context>
<context>
    <name>carddav::FolderSync</name>
    <message numerus="yes">
        <source>%n card(s) sent</source>
        <translation>
            <numerusform>%n ficha enviada</numerusform>
            <numerusform>%n fichas enviadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) received</source>
        <translation>
            <numerusform>%n ficha recibida</numerusform>
            <numerusform>%n fichas recibidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted on the server</source>
        <translation>
            <numerusform>%n eliminada en el servidor</numerusform>
            <numerusform>%n eliminadas en el servidor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved to the trash</source>
        <translation>
            <numerusform>%n movida a la papelera</numerusform>
            <numerusform>%n movidas a la papelera</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed on both sides (copies kept beside them)</source>
        <extracomment>Cards changed both here and on the server: the server&apos;s version is kept, and this computer&apos;s as a copy beside it.</extracomment>
        <translation>
            <numerusform>%n modificada en ambos lados (se guardó una copia en conflicto junto a ella)</numerusform>
            <numerusform>%n modificadas en ambos lados (se guardaron copias en conflicto junto a ellas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) not synced</source>
        <translation>
            <numerusform>%n ficha sin sincronizar</numerusform>
            <numerusform>%n fichas sin sincronizar</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing changed</source>
        <translation>no cambió nada</translation>
    </message>
    <message>
        <source>%1: the server answered %2.</source>
        <extracomment>%1 is the card&apos;s file name, %2 an HTTP status code.</extracomment>
        <translation>%1: el servidor respondió %2.</translation>
    </message>
    <message>
        <source>%1: the server no longer has it.</source>
        <extracomment>%1 is the card&apos;s address on the server.</extracomment>
        <translation>%1: ya no está en el servidor.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Guildkeep icon</source>
        <translation>Icono de Guildkeep</translation>
    </message>
</context>
<context>
    <name>frmAddressBookServer</name>
    <message>
        <source>Address Book Server</source>
        <translation>Servidor de libretas de direcciones</translation>
    </message>
    <message>
        <source>Keep this profiles folder in step with an address book on the clan&apos;s CardDAV server, such as Nextcloud or Radicale.</source>
        <translation>Mantener esta carpeta de perfiles sincronizada con una libreta de direcciones del servidor CardDAV del clan, como Nextcloud o Radicale.</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>&amp;User Name:</source>
        <translation>&amp;Nombre de usuario:</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Contra&amp;seña:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>Address &amp;Books:</source>
        <translation>&amp;Libretas de direcciones:</translation>
    </message>
    <message>
        <source>Address Books</source>
        <translation>Libretas de direcciones</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>&amp;New Address Book…</source>
        <translation>N&amp;ueva libreta de direcciones…</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>D&amp;esconectar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Type the address of the clan&apos;s address book server.</source>
        <translation>Escribir la dirección del servidor de libretas de direcciones del clan.</translation>
    </message>
    <message>
        <source>The address must begin with https:// : the password goes over plain http only to this computer.</source>
        <translation>La dirección debe empezar por https:// : la contraseña solo se envía por http sin cifrar a este mismo equipo.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Conectando con %1…</translation>
    </message>
    <message>
        <source>The server has no address book for this user yet: make one with New Address Book.</source>
        <translation>El servidor aún no tiene ninguna libreta de direcciones para este usuario: se puede crear una con Nueva libreta de direcciones.</translation>
    </message>
    <message>
        <source>New Address Book</source>
        <translation>Nueva libreta de direcciones</translation>
    </message>
    <message>
        <source>Name of the new address book:</source>
        <translation>Nombre de la nueva libreta de direcciones:</translation>
    </message>
    <message>
        <source>Making the address book…</source>
        <translation>Creando la libreta de direcciones…</translation>
    </message>
    <message>
        <source>Connect, then choose the address book to keep the cards in.</source>
        <translation>Conectar y, después, elegir la libreta de direcciones donde guardar las fichas.</translation>
    </message>
    <message>
        <source>Connect first, to check the address and the password.</source>
        <translation>Primero hay que conectar, para comprobar la dirección y la contraseña.</translation>
    </message>
</context>
<context>
    <name>frmClanRanks</name>
    <message>
        <source>Clan Ranks</source>
        <translation>Rangos del clan</translation>
    </message>
    <message>
        <source>The clan&apos;s ranks, highest first. The roster sorts its Clan Rank column in this order; ranks not listed come after.</source>
        <translation>Los rangos del clan, del más alto al más bajo. La lista de miembros ordena su columna Clan Rank en este orden; los rangos que no figuran aquí van después.</translation>
    </message>
    <message>
        <source>New rank</source>
        <translation>Nuevo rango</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>Rangos</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Saves the profile in the Profiles folder</source>
        <translation>Guarda el perfil en la carpeta de perfiles</translation>
    </message>
    <message>
        <source>Ends the program without saving</source>
        <translation>Cierra el programa sin guardar</translation>
    </message>
    <message>
        <source>Roster</source>
        <translation>Lista de miembros</translation>
    </message>
    <message>
        <source>&amp;Roster</source>
        <translation>&amp;Lista de miembros</translation>
    </message>
    <message>
        <source>View Roster</source>
        <translation>Ver lista de miembros</translation>
    </message>
    <message>
        <source>Clan Ranks…</source>
        <translation>Rangos del clan…</translation>
    </message>
    <message>
        <source>Export Cards…</source>
        <translation>Exportar fichas…</translation>
    </message>
    <message>
        <source>Import Cards…</source>
        <translation>Importar fichas…</translation>
    </message>
    <message>
        <source>Open Profiles Folder</source>
        <translation>Abrir carpeta de perfiles</translation>
    </message>
    <message>
        <source>Use Another Profiles Folder…</source>
        <translation>Usar otra carpeta de perfiles…</translation>
    </message>
    <message>
        <source>Address Book Server…</source>
        <translation>Servidor de libretas de direcciones…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>Saved user names</source>
        <translation>Nombres de usuario guardados</translation>
    </message>
    <message>
        <source>another card is opened</source>
        <translation>abrir otra ficha</translation>
    </message>
</context>
<context>
    <name>frmRoster</name>
    <message>
        <source>Roster</source>
        <translation>Lista de miembros</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Shows the cards that hold every word typed</source>
        <translation>Muestra las fichas que contienen todas las palabras escritas</translation>
    </message>
    <message>
        <source>Filter: type words to find cards</source>
        <translation>Filtro: palabras para buscar fichas</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Ficha</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>C&amp;hoose Photo…</source>
        <translation>&amp;Elegir foto…</translation>
    </message>
    <message>
        <source>Re&amp;move Photo</source>
        <translation>&amp;Quitar foto</translation>
    </message>
    <message>
        <source>&amp;New Card</source>
        <translation>&amp;Nueva ficha</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Open Card</source>
        <translation>Abrir ficha</translation>
    </message>
    <message>
        <source>Export Selected…</source>
        <translation>Exportar selección…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Eliminar…</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Nueva ficha</translation>
    </message>
    <message>
        <source>Save Card</source>
        <translation>Guardar ficha</translation>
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
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>The photo cannot be shown.</source>
        <translation>No se puede mostrar la foto.</translation>
    </message>
    <message>
        <source>1999-04-23, or --04-23 without the year</source>
        <translation>1999-04-23, o --04-23 sin el año</translation>
    </message>
    <message>
        <source>No cards yet: they will be kept in %1.</source>
        <translation>Aún no hay fichas: se guardarán en %1.</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %Ln card(s) from %2.</source>
        <extracomment>%1 is the number of cards shown, %2 the folder</extracomment>
        <translation>
            <numerusform>Mostrando %1 de %Ln ficha de %2.</numerusform>
            <numerusform>Mostrando %1 de %Ln fichas de %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of them cannot be read.</source>
        <translation>
            <numerusform>%Ln de ellas no se puede leer.</numerusform>
            <numerusform>%Ln de ellas no se pueden leer.</numerusform>
        </translation>
    </message>
    <message>
        <source>The card window is closed, so cards cannot be opened.</source>
        <translation>La ventana de fichas está cerrada, así que no se pueden abrir fichas.</translation>
    </message>
    <message>
        <source>Reading the folder…</source>
        <translation>Leyendo la carpeta…</translation>
    </message>
    <message>
        <source>Delete Cards</source>
        <translation>Eliminar fichas</translation>
    </message>
    <message numerus="yes">
        <source>Move the %Ln card(s) of %1 to the trash?</source>
        <extracomment>%1 lists the cards&apos; user names</extracomment>
        <translation>
            <numerusform>¿Mover a la papelera %Ln ficha (%1)?</numerusform>
            <numerusform>¿Mover a la papelera %Ln fichas (%1)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>another card is shown</source>
        <translation>mostrar otra ficha</translation>
    </message>
    <message>
        <source>The card %1 cannot be read: %2</source>
        <translation>No se puede leer la ficha %1: %2</translation>
    </message>
    <message>
        <source>No photo</source>
        <translation>Sin foto</translation>
    </message>
    <message>
        <source>Choose Photo</source>
        <translation>Elegir foto</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.gif)</source>
        <translation>Imágenes (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
    <message>
        <source>The photo %1 cannot be used: it cannot be shown.</source>
        <translation>No se puede usar la foto %1: no se puede mostrar.</translation>
    </message>
    <message>
        <source>The card %1 was removed from the folder.</source>
        <translation>La ficha %1 se quitó de la carpeta.</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>Click &apos;Check For Update&apos; to check for the newest version of App!
</source>
        <translation>¡Pulsar 'Check For Update' para buscar la versión más reciente de App!
</translation>
    </message>
</context>
<context>
    <name>roster::RosterModel</name>
    <message>
        <source>The user name in this card, &quot;%1&quot;, is not the name of its file.</source>
        <translation>El nombre de usuario de esta ficha, "%1", no coincide con el nombre de su archivo.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
</context>
</TS>
