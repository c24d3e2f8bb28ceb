<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CardExchange</name>
    <message numerus="yes">
        <source>%Ln card(s) that could not be read were left out.</source>
        <translation>
            <numerusform>%Ln ficha que não pôde ser lida foi deixada de fora.</numerusform>
            <numerusform>%Ln fichas que não puderam ser lidas foram deixadas de fora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Cards</source>
        <translation>Exportar fichas</translation>
    </message>
    <message>
        <source>There is no card to export.</source>
        <translation>Não há nenhuma ficha para exportar.</translation>
    </message>
    <message>
        <source>vCard (*.vcf)</source>
        <extracomment>A kind of file to export to; keep the pattern in brackets.</extracomment>
        <translation>vCard (*.vcf)</translation>
    </message>
    <message>
        <source>CSV for spreadsheets (*.csv)</source>
        <extracomment>A kind of file to export to; keep the pattern in brackets.</extracomment>
        <translation>CSV para planilhas (*.csv)</translation>
    </message>
    <message>
        <source>Exporting card %1 of %2…</source>
        <translation>Exportando ficha %1 de %2…</translation>
    </message>
    <message>
        <source>The export was stopped: nothing was written to %1.</source>
        <translation>A exportação foi interrompida: nada foi gravado em %1.</translation>
    </message>
    <message numerus="yes">
        <source>Control characters, which vCard cannot carry, were left out of %Ln card(s): %1.</source>
        <extracomment>%1 lists the cards&apos; names.</extracomment>
        <translation>
            <numerusform>Caracteres de controle, que o vCard não comporta, foram deixados de fora de %Ln ficha: %1.</numerusform>
            <numerusform>Caracteres de controle, que o vCard não comporta, foram deixados de fora de %Ln fichas: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln card(s) to %1.</source>
        <extracomment>%1 is the file written.</extracomment>
        <translation>
            <numerusform>%Ln ficha exportada para %1.</numerusform>
            <numerusform>%Ln fichas exportadas para %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Cards</source>
        <translation>Importar fichas</translation>
    </message>
    <message>
        <source>Cards and vCards (*.txt *.vcf *.vcard)</source>
        <extracomment>Kinds of file to import; keep the patterns in brackets.</extracomment>
        <translation>Fichas e vCards (*.txt *.vcf *.vcard)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>Keep the pattern in brackets.</extracomment>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Importing card %1 of %2…</source>
        <translation>Importando ficha %1 de %2…</translation>
    </message>
    <message>
        <source>Reading the files…</source>
        <translation>Lendo os arquivos…</translation>
    </message>
    <message>
        <source>Stopping after the card in hand…</source>
        <translation>Parando após a ficha atual…</translation>
    </message>
    <message>
        <source>A card for &quot;%1&quot; is saved already. Replace it with the imported one?</source>
        <extracomment>%1 is the card&apos;s user name.</extracomment>
        <translation>Já existe uma ficha salva para "%1". Substituí-la pela importada?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Substituir todas</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Pular todas</translation>
    </message>
    <message>
        <source>An import or export of cards is under way. Try again once it is over.</source>
        <translation>Há uma importação ou exportação de fichas em andamento. Tente de novo quando ela terminar.</translation>
    </message>
    <message>
        <source>Reading the profiles folder first, so that the export leaves no card out…</source>
        <translation>Lendo primeiro a pasta de perfis, para que a exportação não deixe nenhuma ficha de fora…</translation>
    </message>
</context>
<context>
    <name>CardStore</name>
    <message>
        <source>There is no folder to keep the profiles in: the program&apos;s folder cannot be written and no data folder of your own was found.</source>
        <translation>Não há pasta para guardar os perfis: não é possível gravar na pasta do programa e nenhuma pasta de dados sua foi encontrada.</translation>
    </message>
    <message>
        <source>The profiles folder %1 is not there.</source>
        <translation>A pasta de perfis %1 não foi encontrada.</translation>
    </message>
    <message>
        <source>Could not read the profile %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>Não foi possível ler o perfil %1: %2</translation>
    </message>
    <message>
        <source>Could not write the profile %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>Não foi possível gravar o perfil %1: %2</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>não é um arquivo comum.</translation>
    </message>
    <message>
        <source>it is a link that cannot be followed.</source>
        <translation>é um link que não pode ser seguido.</translation>
    </message>
    <message>
        <source>The profile %1 is a link that leads out of the profiles folder or to no file at all; it was left alone.</source>
        <translation>O perfil %1 é um link que leva para fora da pasta de perfis ou a nenhum arquivo; ele foi deixado como está.</translation>
    </message>
    <message>
        <source>A card for &quot;%1&quot; is saved already: %2.</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation>Já existe uma ficha salva para "%1": %2.</translation>
    </message>
    <message numerus="yes">
        <source>There is no profile named exactly &quot;%1&quot; in %2, and %n differ from it only in case: %3. Type the name as one of them is written.</source>
        <extracomment>%1 is the user name typed; %2 the profiles folder; %3 the names there.</extracomment>
        <translation>
            <numerusform>Não há nenhum perfil com o nome exato "%1" em %2, e %n difere dele apenas em maiúsculas e minúsculas: %3. Digite o nome como ele está escrito.</numerusform>
            <numerusform>Não há nenhum perfil com o nome exato "%1" em %2, e %n diferem dele apenas em maiúsculas e minúsculas: %3. Digite o nome como um deles está escrito.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no profile for this user name: %1</source>
        <translation>Não há perfil para este nome de usuário: %1</translation>
    </message>
    <message>
        <source>The profile %1 is no longer there.</source>
        <translation>O perfil %1 não existe mais.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be used: %2</source>
        <extracomment>%1 is a picture file; %2 why not.</extracomment>
        <translation>A foto %1 não pode ser usada: %2</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB.</source>
        <translation>tem mais de 1 MiB.</translation>
    </message>
    <message>
        <source>it is not a JPEG, PNG or GIF picture.</source>
        <translation>não é uma imagem JPEG, PNG ou GIF.</translation>
    </message>
    <message>
        <source>Could not read the clan&apos;s ranks from %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>Não foi possível ler as patentes do clã de %1: %2</translation>
    </message>
    <message>
        <source>Could not write the clan&apos;s ranks to %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>Não foi possível gravar as patentes do clã em %1: %2</translation>
    </message>
    <message>
        <source>it is a link that leads out of the profiles folder or to no file at all.</source>
        <translation>é um link que leva para fora da pasta de perfis ou a nenhum arquivo.</translation>
    </message>
</context>
<context>
    <name>CardText</name>
    <message>
        <source>item %1</source>
        <extracomment>%1 is the item&apos;s place in the profile file: 1 for the first.</extracomment>
        <translation>item %1</translation>
    </message>
    <message>
        <source>it holds a control character (U+%1), which address books cannot keep</source>
        <extracomment>%1 is the character&apos;s code, in hexadecimal.</extracomment>
        <translation>contém um caractere de controle (U+%1), que os catálogos de endereços não conseguem guardar</translation>
    </message>
    <message>
        <source>it is longer than %1 characters</source>
        <translation>tem mais de %1 caracteres</translation>
    </message>
    <message>
        <source>it holds a NUL character</source>
        <translation>contém um caractere NUL</translation>
    </message>
    <message>
        <source>it holds half a character</source>
        <translation>contém meio caractere</translation>
    </message>
    <message>
        <source>it is longer than a box holds (%1 characters)</source>
        <translation>é mais longo do que cabe em um campo (%1 caracteres)</translation>
    </message>
    <message>
        <source>it holds a line break</source>
        <translation>contém uma quebra de linha</translation>
    </message>
    <message>
        <source>it holds a double quote with a comma, a line end or text after it</source>
        <translation>contém aspas duplas seguidas de vírgula, fim de linha ou texto</translation>
    </message>
    <message>
        <source>it would not read back as one value</source>
        <translation>não seria lido de volta como um único valor</translation>
    </message>
    <message>
        <source>Could not read the profile %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>Não foi possível ler o perfil %1: %2</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be saved so that it loads back as it was typed: %3. Nothing was saved.</source>
        <extracomment>%1 is a field&apos;s label, such as Clan Name, or &quot;item 2&quot;; %2 its value; %3 why.</extracomment>
        <translation>O valor "%2" em %1 não pode ser salvo de forma que seja carregado de volta como foi digitado: %3. Nada foi salvo.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be saved: %3. Nothing was saved.</source>
        <extracomment>%1 is a field&apos;s label, such as Discord, or UID; %2 its value; %3 why.</extracomment>
        <translation>O valor "%2" em %1 não pode ser salvo: %3. Nada foi salvo.</translation>
    </message>
    <message>
        <source>it is not a date; write it as 1999-04-23, or --04-23 without the year</source>
        <translation>não é uma data; escreva-a como 1999-04-23 ou --04-23 sem o ano</translation>
    </message>
    <message>
        <source>The card keeps more than %1 lines besides its fields. Nothing was saved.</source>
        <translation>A ficha guarda mais de %1 linhas além dos seus campos. Nada foi salvo.</translation>
    </message>
    <message>
        <source>The label &quot;%1&quot; cannot be saved: it cannot label an item. Nothing was saved.</source>
        <translation>O rótulo "%1" não pode ser salvo: ele não serve como rótulo de um item. Nada foi salvo.</translation>
    </message>
    <message>
        <source>The card would take more than %1 MiB. Nothing was saved.</source>
        <translation>A ficha ocuparia mais de %1 MiB. Nada foi salvo.</translation>
    </message>
    <message>
        <source>The profile %1 is not a text file.</source>
        <translation>O perfil %1 não é um arquivo de texto.</translation>
    </message>
    <message>
        <source>In the profile %1, the %2 is longer than a box holds (%3 characters); nothing was loaded.</source>
        <extracomment>%1 is a file; %2 a field&apos;s label, such as Clan Name, or &quot;item 2&quot;.</extracomment>
        <translation>No perfil %1, o valor em %2 é mais longo do que cabe em um campo (%3 caracteres); nada foi carregado.</translation>
    </message>
    <message>
        <source>The profile %1 ends after %2 of its %3 items.</source>
        <extracomment>%1 is a file; %2 how many items it holds; %3 how many a profile has.</extracomment>
        <translation>O perfil %1 termina após %2 dos seus %3 itens.</translation>
    </message>
    <message>
        <source>The profile %1 holds more after its card than a card keeps; nothing was loaded.</source>
        <translation>O perfil %1 contém, depois da ficha, mais do que uma ficha guarda; nada foi carregado.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no display could be reached (DISPLAY is &quot;%1&quot;, WAYLAND_DISPLAY is &quot;%2&quot;)</source>
        <extracomment>%1 and %2 are the values of those environment variables.</extracomment>
        <translation>não foi possível acessar nenhuma tela (DISPLAY é "%1", WAYLAND_DISPLAY é "%2")</translation>
    </message>
    <message>
        <source>there is no window system plugin &quot;%1&quot; (QT_QPA_PLATFORM is &quot;%2&quot;)</source>
        <extracomment>%1 is the plugin&apos;s name, %2 the value of that environment variable.</extracomment>
        <translation>não existe o plugin de sistema de janelas "%1" (QT_QPA_PLATFORM é "%2")</translation>
    </message>
    <message>
        <source>no display could be reached (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>não foi possível acessar nenhuma tela (nem DISPLAY nem WAYLAND_DISPLAY estão definidas)</translation>
    </message>
    <message>
        <source>cannot open a window: %1.</source>
        <extracomment>%1 says why, such as &quot;no display could be reached&quot;.</extracomment>
        <translation>não é possível abrir uma janela: %1.</translation>
    </message>
    <message>
        <source>no address book server is set for %1: choose one with Roster, Address Book Server… in the program.</source>
        <extracomment>%1 is the profiles folder; Roster, Address Book Server… is the menu and its item.</extracomment>
        <translation>nenhum servidor de catálogo de endereços está definido para %1: escolha um em Lista de membros, Servidor de catálogo de endereços… no programa.</translation>
    </message>
    <message>
        <source>the keyring holds no password for %1 at %2: sync once in the program (Roster, Sync Now) to keep it there.</source>
        <extracomment>%1 is the user name, %2 the server&apos;s host name.</extracomment>
        <translation>o chaveiro não guarda nenhuma senha para %1 em %2: sincronize uma vez no programa (Lista de membros, Sincronizar agora) para guardá-la lá.</translation>
    </message>
    <message>
        <source>Synced %1 with %2: %3.</source>
        <extracomment>%1 is the profiles folder, %2 the address book&apos;s name, %3 what the sync did, such as &quot;2 cards sent, 1 card received&quot;.</extracomment>
        <translation>Pasta %1 sincronizada com %2: %3.</translation>
    </message>
    <message>
        <source>the sync failed: %1</source>
        <translation>a sincronização falhou: %1</translation>
    </message>
    <message>
        <source>Shows these options and exits.</source>
        <translation>Mostra estas opções e sai.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and exits.</source>
        <translation>Mostra a versão do programa e sai.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The value of the --profiles option, as the help shows it: --profiles &lt;folder&gt;.</extracomment>
        <translation>pasta</translation>
    </message>
    <message>
        <source>Syncs the cards with their address book server once, without a window, says what changed, and exits: 0 when all went well, else 1.</source>
        <translation>Sincroniza as fichas com o servidor de catálogo de endereços uma vez, sem janela, informa o que mudou e sai: 0 se tudo correu bem, senão 1.</translation>
    </message>
    <message>
        <source>Keeps the profile cards of an online gaming clan&apos;s members.</source>
        <translation>Guarda as fichas de perfil dos membros de um clã de jogos online.</translation>
    </message>
    <message>
        <source>files</source>
        <extracomment>The name of the files the command line takes, as the help lists it.</extracomment>
        <translation>arquivos</translation>
    </message>
    <message>
        <source>vCard, CSV or card files whose cards to import.</source>
        <translation>Arquivos vCard, CSV ou de fichas cujas fichas serão importadas.</translation>
    </message>
    <message>
        <source>[files…]</source>
        <extracomment>How the files are written in the help&apos;s usage line.</extracomment>
        <translation>[arquivos…]</translation>
    </message>
    <message>
        <source>Try &quot;guildkeep --help&quot;.</source>
        <extracomment>Keep &quot;guildkeep --help&quot; as it is: it is the command to type.</extracomment>
        <translation>Tente "guildkeep --help".</translation>
    </message>
    <message>
        <source>Keeps the cards in &lt;folder&gt;. They are kept in %1.</source>
        <extracomment>&lt;folder&gt; is the option&apos;s value, named as in &quot;--profiles &lt;folder&gt;&quot;; %1 is the folder in use.</extracomment>
        <translation>Guarda as fichas em &lt;pasta&gt;. Pasta atual: %1.</translation>
    </message>
    <message>
        <source>no folder now</source>
        <translation>nenhuma no momento</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>its row is longer than 4 MiB</source>
        <translation>sua linha na tabela tem mais de 4 MiB</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Choose a file name ending in .vcf for vCard or .csv for a spreadsheet, not %1.</source>
        <translation>Escolha um nome de arquivo terminado em .vcf para vCard ou em .csv para planilha, não %1.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file; %2 the system&apos;s reason.</extracomment>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Nothing was imported from %1: %2</source>
        <extracomment>%1 is a file; %2 why it was refused.</extracomment>
        <translation>Nada foi importado de %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read past its card %2: %3</source>
        <extracomment>%1 is a file; %2 how many of its cards were read; %3 why it was read no further.</extracomment>
        <translation>Não foi possível ler %1 além da ficha %2: %3</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>não é um arquivo comum.</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB.</source>
        <translation>tem mais de %1 MiB.</translation>
    </message>
    <message>
        <source>it is too large for a card file.</source>
        <translation>é grande demais para um arquivo de fichas.</translation>
    </message>
    <message>
        <source>it is UTF-16 text with broken characters.</source>
        <translation>é texto UTF-16 com caracteres corrompidos.</translation>
    </message>
    <message>
        <source>it is a table without a Username column, not cards.</source>
        <extracomment>Username is the column&apos;s label as the file has it.</extracomment>
        <translation>é uma tabela sem a coluna Username, não fichas.</translation>
    </message>
    <message>
        <source>it holds no card.</source>
        <translation>não contém nenhuma ficha.</translation>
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
        <translation>não tem nome de usuário, nem nome completo ou endereço de e-mail a partir do qual criar um.</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <extracomment>%1 is a card; %2 what its user name was made from (&quot;its full name&quot;).</extracomment>
        <translation>%1 (a partir de %2)</translation>
    </message>
    <message>
        <source>it holds more than %1 cards.</source>
        <translation>contém mais de %1 fichas.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln arquivo</numerusform>
            <numerusform>%Ln arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>The import was stopped before any card was read.</source>
        <translation>A importação foi interrompida antes que qualquer ficha fosse lida.</translation>
    </message>
    <message numerus="yes">
        <source>The import was stopped after %1 of %Ln card(s).</source>
        <extracomment>%1 is how many cards were done.</extracomment>
        <translation>
            <numerusform>A importação foi interrompida após %1 de %Ln ficha.</numerusform>
            <numerusform>A importação foi interrompida após %1 de %Ln fichas.</numerusform>
        </translation>
    </message>
    <message>
        <source>No card was imported from %1.</source>
        <extracomment>%1 is how many files, as &quot;3 files&quot;.</extracomment>
        <translation>Nenhuma ficha foi importada de %1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln card(s) imported from %1.</source>
        <extracomment>%1 is how many files, as &quot;3 files&quot;.</extracomment>
        <translation>
            <numerusform>%Ln ficha importada de %1.</numerusform>
            <numerusform>%Ln fichas importadas de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Added: none.</source>
        <translation>Adicionadas: nenhuma.</translation>
    </message>
    <message>
        <source>Added %1: %2.</source>
        <extracomment>%1 is how many; %2 their names.</extracomment>
        <translation>Adicionadas %1: %2.</translation>
    </message>
    <message>
        <source>Replaced: none.</source>
        <translation>Substituídas: nenhuma.</translation>
    </message>
    <message>
        <source>Replaced %1: %2.</source>
        <extracomment>%1 is how many; %2 their names.</extracomment>
        <translation>Substituídas %1: %2.</translation>
    </message>
    <message>
        <source>Skipped: none.</source>
        <translation>Puladas: nenhuma.</translation>
    </message>
    <message>
        <source>Skipped %1: %2.</source>
        <extracomment>%1 is how many; %2 their names.</extracomment>
        <translation>Puladas %1: %2.</translation>
    </message>
    <message>
        <source>User names made for contacts without one %1: %2.</source>
        <extracomment>%1 is how many; %2 the user names, each with what it was made from.</extracomment>
        <translation>Nomes de usuário criados para contatos sem nome de usuário %1: %2.</translation>
    </message>
    <message>
        <source>- and %1 more</source>
        <translation>- e mais %1</translation>
    </message>
    <message>
        <source>Refused: none.</source>
        <translation>Recusadas: nenhuma.</translation>
    </message>
    <message>
        <source>Refused %1:</source>
        <extracomment>%1 is how many cards were refused; a list of them follows.</extracomment>
        <translation>Recusadas %1:</translation>
    </message>
    <message>
        <source>Left out of cards taken %1:</source>
        <extracomment>%1 is how many things were left out; a list of them follows.</extracomment>
        <translation>Deixado de fora das fichas aceitas %1:</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more file(s) could not be read.</source>
        <translation>
            <numerusform>Não foi possível ler mais %Ln arquivo.</numerusform>
            <numerusform>Não foi possível ler mais %Ln arquivos.</numerusform>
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
        <translation>Erro %1: %2</translation>
    </message>
</context>
<context>
    <name>Multistatus</name>
    <message>
        <source>The server&apos;s reply could not be read: %1.</source>
        <extracomment>%1 says why, such as &quot;it is not a multistatus&quot;.</extracomment>
        <translation>Não foi possível ler a resposta do servidor: %1.</translation>
    </message>
    <message>
        <source>it is not a multistatus</source>
        <translation>não é um multistatus</translation>
    </message>
    <message>
        <source>it lists more than %1 resources</source>
        <translation>lista mais de %1 recursos</translation>
    </message>
    <message>
        <source>it declares a document type</source>
        <translation>declara um tipo de documento</translation>
    </message>
    <message>
        <source>a response names no resource</source>
        <translation>uma resposta não indica nenhum recurso</translation>
    </message>
    <message>
        <source>a card is larger than %1 MiB</source>
        <translation>uma ficha tem mais de %1 MiB</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>tem mais de %1 MiB</translation>
    </message>
</context>
<context>
    <name>ProfilesFolder</name>
    <message>
        <source>it does not exist</source>
        <translation>não existe</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <source>you cannot write to it</source>
        <translation>você não pode gravar nela</translation>
    </message>
    <message>
        <source>named in %1</source>
        <extracomment>%1 is the settings file.</extracomment>
        <translation>indicada em %1</translation>
    </message>
    <message>
        <source>%1 named in %2</source>
        <extracomment>%1 is a folder; %2 the settings file.</extracomment>
        <translation>%1 indicada em %2</translation>
    </message>
    <message>
        <source>it is not a whole path, beginning with &quot;/&quot;</source>
        <translation>não é um caminho completo, começando com "/"</translation>
    </message>
    <message>
        <source>No other folder could be found for them.</source>
        <translation>Nenhuma outra pasta foi encontrada para elas.</translation>
    </message>
    <message>
        <source>Cards are kept in %1 instead.</source>
        <translation>Em vez disso, as fichas são guardadas em %1.</translation>
    </message>
    <message>
        <source>The profiles folder %1 cannot be used: %2. %3</source>
        <extracomment>%1 is a folder; %2 why not; %3 a sentence on where cards are kept instead.</extracomment>
        <translation>A pasta de perfis %1 não pode ser usada: %2. %3</translation>
    </message>
    <message>
        <source>There is nowhere to keep cards: the program&apos;s folder has no Profiles folder you can write to, and no home folder of your own was found. Start the program with --profiles and a folder.</source>
        <translation>Não há onde guardar as fichas: a pasta do programa não tem uma pasta Profiles em que você possa gravar, e nenhuma pasta pessoal sua foi encontrada. Inicie o programa com --profiles e uma pasta.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>The desktop could not open the profiles folder. The cards are kept in %1</source>
        <translation>A área de trabalho não conseguiu abrir a pasta de perfis. As fichas são guardadas em %1</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Escolher pasta…</translation>
    </message>
    <message>
        <source>Use the Default</source>
        <translation>Usar a padrão</translation>
    </message>
    <message>
        <source>Cards are kept in %1.

Choose another folder for them, such as one a file-sync tool shares with your clan, or go back to the default folder.</source>
        <translation>As fichas são guardadas em %1.

Escolha outra pasta para elas, como uma que uma ferramenta de sincronização de arquivos compartilhe com seu clã, ou volte para a pasta padrão.</translation>
    </message>
    <message>
        <source>Cards are kept in %1.

Choose another folder for them, such as one a file-sync tool shares with your clan.</source>
        <translation>As fichas são guardadas em %1.

Escolha outra pasta para elas, como uma que uma ferramenta de sincronização de arquivos compartilhe com seu clã.</translation>
    </message>
    <message>
        <source>Profiles Folder</source>
        <translation>Pasta de perfis</translation>
    </message>
    <message>
        <source>Use Another Profiles Folder</source>
        <translation>Usar outra pasta de perfis</translation>
    </message>
    <message>
        <source>The profiles folder %1 cannot be used: %2. Cards are still kept in %3.</source>
        <extracomment>%1 is the folder chosen, %2 why it cannot be used, %3 the folder in use.</extracomment>
        <translation>A pasta de perfis %1 não pode ser usada: %2. As fichas continuam guardadas em %3.</translation>
    </message>
    <message>
        <source>Cards are now kept in %1.</source>
        <translation>Agora as fichas são guardadas em %1.</translation>
    </message>
</context>
<context>
    <name>SaveAsking</name>
    <message>
        <source>The card of &quot;%1&quot; was changed by another program since it was opened here: %2. Replace it with this one?</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation>A ficha de "%1" foi alterada por outro programa desde que foi aberta aqui: %2. Substituí-la por esta?</translation>
    </message>
    <message>
        <source>A card for &quot;%1&quot; that was not opened here is saved already, in %2. Replace it with this one?</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation>Já existe uma ficha salva para "%1" que não foi aberta aqui, em %2. Substituí-la por esta?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The card has changes that are not saved. Save them before %1?</source>
        <extracomment>%1 is what comes next, such as &quot;another card is opened&quot;.</extracomment>
        <translation>A ficha tem alterações não salvas. Salvá-las antes de %1?</translation>
    </message>
    <message>
        <source>The card of &quot;%1&quot; has changes that are not saved. Save them before %2?</source>
        <extracomment>%1 is a user name; %2 what comes next, such as &quot;another card is opened&quot;.</extracomment>
        <translation>A ficha de "%1" tem alterações não salvas. Salvá-las antes de %2?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>The clan&apos;s ranks were changed by another program since this window read them. Replace them with these?</source>
        <translation>Os postos do clã foram alterados por outro programa desde que esta janela os leu. Substituí-los por estes?</translation>
    </message>
    <message>
        <source>The card of &quot;%1&quot; was removed from the profiles folder since it was opened here: %2. Save it again?</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation>A ficha de "%1" foi removida da pasta de perfis desde que foi aberta aqui: %2. Salvá-la novamente?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it names several folders, %1, where one is needed</source>
        <extracomment>Why the settings&apos; profiles folder is no folder; %1 lists the folders.</extracomment>
        <translation>indica várias pastas, %1, quando apenas uma é esperada</translation>
    </message>
</context>
<context>
    <name>ShownText</name>
    <message>
        <source> and %1 more</source>
        <extracomment>Ends a list of names cut short: &quot;Ann, Bob and 40 more&quot;; the space starts it.</extracomment>
        <translation> e mais %1</translation>
    </message>
</context>
<context>
    <name>SyncController</name>
    <message>
        <source>Not synced yet.</source>
        <translation>Ainda não sincronizado.</translation>
    </message>
    <message>
        <source>Not synced: the password for %1 is needed (Roster, Sync Now).</source>
        <extracomment>%1 is the server&apos;s host name; Roster, Sync Now is the menu and its item.</extracomment>
        <translation>Não sincronizado: é preciso a senha de %1 (Lista de membros, Sincronizar agora).</translation>
    </message>
    <message>
        <source>Address Book Server</source>
        <translation>Servidor de catálogo de endereços</translation>
    </message>
    <message>
        <source>Password for %1 at %2:</source>
        <extracomment>%1 is the user name, %2 the server&apos;s host name.</extracomment>
        <translation>Senha de %1 em %2:</translation>
    </message>
    <message>
        <source>Not synced: no password was given.</source>
        <translation>Não sincronizado: nenhuma senha foi informada.</translation>
    </message>
    <message>
        <source>Syncing with %1…</source>
        <extracomment>%1 is the address book&apos;s name.</extracomment>
        <translation>Sincronizando com %1…</translation>
    </message>
    <message>
        <source>Sync failed at %1: %2</source>
        <extracomment>%1 is the time of day, %2 why the sync failed.</extracomment>
        <translation>A sincronização falhou às %1: %2</translation>
    </message>
    <message>
        <source>The server refused the password. </source>
        <extracomment>Said before asking for the password again; the space ends it.</extracomment>
        <translation>O servidor recusou a senha. </translation>
    </message>
    <message>
        <source>Synced with %1 at %2: %3.</source>
        <extracomment>%1 is the address book&apos;s name, %2 the time of day, %3 what the sync did, such as &quot;2 cards sent, 1 card received&quot;.</extracomment>
        <translation>Sincronizado com %1 às %2: %3.</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>There is no trash on this system for the cards in %1, and cards are never removed for good: nothing was deleted.</source>
        <translation>Não há lixeira neste sistema para as fichas em %1, e as fichas nunca são removidas definitivamente: nada foi excluído.</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>Nada foi excluído.</translation>
    </message>
    <message>
        <source>These were: %1.</source>
        <extracomment>%1 lists the files deleted.</extracomment>
        <translation>Os excluídos foram: %1.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash in %2 (%3). %4</source>
        <extracomment>%1 is a file; %2 the trash folder; %3 the system&apos;s reason; %4 a sentence on what was deleted before it.</extracomment>
        <translation>Não foi possível mover %1 para a lixeira em %2 (%3). %4</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>%1 does not hold a version number such as 2.1, but &quot;%2&quot;.</source>
        <extracomment>%1 is the address of the version file, %2 what it holds instead.</extracomment>
        <translation>%1 não contém um número de versão como 2.1, e sim "%2".</translation>
    </message>
</context>
<context>
    <name>UserName</name>
    <message>
        <source>A user name is needed: it names the profile&apos;s file. Type one in the Username box.</source>
        <extracomment>Username is the box&apos;s label in the main window, which stays as it is.</extracomment>
        <translation>É preciso um nome de usuário: ele dá nome ao arquivo do perfil. Digite um no campo "Username".</translation>
    </message>
    <message>
        <source>The user name &quot;%1&quot; cannot name a profile file: %2</source>
        <extracomment>%1 is the user name; %2 why not.</extracomment>
        <translation>O nome de usuário "%1" não pode dar nome a um arquivo de perfil: %2</translation>
    </message>
    <message>
        <source>it holds a broken character.</source>
        <translation>contém um caractere corrompido.</translation>
    </message>
    <message>
        <source>it holds &quot;/&quot;, &quot;\&quot;, a control character or an invisible formatting character.</source>
        <translation>contém "/", "\", um caractere de controle ou um caractere de formatação invisível.</translation>
    </message>
    <message>
        <source>it takes %1 bytes, and a profile&apos;s name may take at most %2.</source>
        <translation>ocupa %1 bytes, e o nome de um perfil pode ocupar no máximo %2.</translation>
    </message>
</context>
<context>
    <name>VCard</name>
    <message>
        <source>its %1 on line %2 is not UTF-8 text, as a version 4.0 card must be</source>
        <extracomment>%1 is the name of a vCard property, such as TEL; %2 a line number.</extracomment>
        <translation>sua propriedade %1 na linha %2 não é texto UTF-8, como deve ser em um vCard da versão 4.0</translation>
    </message>
    <message>
        <source>its %1 on line %2 is in a character set this program does not know, &quot;%3&quot;</source>
        <extracomment>%1 is the name of a vCard property, such as TEL; %2 a line number; %3 the character set&apos;s name.</extracomment>
        <translation>sua propriedade %1 na linha %2 está em um conjunto de caracteres que este programa não conhece, "%3"</translation>
    </message>
    <message>
        <source>its line %1 is longer than %2 MiB</source>
        <translation>sua linha %1 tem mais de %2 MiB</translation>
    </message>
    <message>
        <source>it has no END:VCARD before the card that begins on line %1</source>
        <translation>não tem END:VCARD antes da ficha que começa na linha %1</translation>
    </message>
    <message>
        <source>it has more than 10,000 lines</source>
        <translation>tem mais de 10.000 linhas</translation>
    </message>
    <message>
        <source>it has no END:VCARD before the end of the file</source>
        <translation>não tem END:VCARD antes do fim do arquivo</translation>
    </message>
    <message numerus="yes">
        <source>%Ln line(s) that are no vCard lines, the first its line %1</source>
        <extracomment>%1 is the number of the first such line.</extracomment>
        <translation>
            <numerusform>%Ln linha que não é linha de vCard: a linha %1</numerusform>
            <numerusform>%Ln linhas que não são linhas de vCard, a primeira delas a linha %1</numerusform>
        </translation>
    </message>
    <message>
        <source>it gives no VERSION</source>
        <translation>não informa a VERSION</translation>
    </message>
    <message>
        <source>its line %1 gives version %2; only 2.1, 3.0 and 4.0 are read</source>
        <translation>sua linha %1 indica a versão %2; só as versões 2.1, 3.0 e 4.0 são lidas</translation>
    </message>
    <message>
        <source>its line %1 is not UTF-8 text, as a version 4.0 card must be</source>
        <translation>sua linha %1 não é texto UTF-8, como deve ser em um vCard da versão 4.0</translation>
    </message>
    <message>
        <source>its %1 on line %2, longer than 1 MiB</source>
        <extracomment>%1 is the name of a vCard property, such as NOTE; %2 a line number.</extracomment>
        <translation>sua propriedade %1 na linha %2, com mais de 1 MiB</translation>
    </message>
    <message>
        <source>its %1 on line %2, whose data cannot be decoded</source>
        <extracomment>%1 is the name of a vCard property, such as KEY; %2 a line number.</extracomment>
        <translation>sua propriedade %1 na linha %2, cujos dados não podem ser decodificados</translation>
    </message>
    <message>
        <source>what it holds after its 1,000th line</source>
        <translation>o que vem depois da sua 1.000ª linha</translation>
    </message>
    <message>
        <source>the control characters it held, which no card holds</source>
        <translation>os caracteres de controle que continha, que nenhuma ficha guarda</translation>
    </message>
    <message>
        <source>its photo, larger than 1 MiB</source>
        <translation>sua foto, com mais de 1 MiB</translation>
    </message>
    <message>
        <source>its photo, not a JPEG, PNG or GIF picture</source>
        <translation>sua foto, que não é uma imagem JPEG, PNG ou GIF</translation>
    </message>
    <message>
        <source>its full name</source>
        <translation>seu nome completo</translation>
    </message>
    <message>
        <source>its e-mail address</source>
        <translation>seu endereço de e-mail</translation>
    </message>
    <message>
        <source>its %1 is longer than %2 characters</source>
        <extracomment>%1 is a field&apos;s label, such as Clan Name.</extracomment>
        <translation>seu campo %1 tem mais de %2 caracteres</translation>
    </message>
    <message>
        <source>it is UTF-16 text with broken characters</source>
        <translation>é texto UTF-16 com caracteres corrompidos</translation>
    </message>
</context>
<context>
    <name>WebFetch</name>
    <message>
        <source>%1 sent more than %2 bytes.</source>
        <extracomment>%1 is the address fetched, %2 a number of bytes.</extracomment>
        <translation>%1 enviou mais de %2 bytes.</translation>
    </message>
    <message>
        <source>%1 sent a coded reply that cannot be decoded.</source>
        <extracomment>%1 is the address fetched.</extracomment>
        <translation>%1 enviou uma resposta codificada que não pode ser decodificada.</translation>
    </message>
    <message>
        <source>%1 did not finish sending within %2 seconds.</source>
        <extracomment>%1 is the address fetched, %2 a number of seconds.</extracomment>
        <translation>%1 não terminou de enviar em %2 segundos.</translation>
    </message>
    <message>
        <source>%1 sent its reply coded as &quot;%2&quot;, which cannot be read.</source>
        <extracomment>%1 is the address fetched, %2 the coding the server named, such as &quot;br&quot;.</extracomment>
        <translation>%1 enviou a resposta codificada como "%2", que não pode ser lida.</translation>
    </message>
    <message>
        <source>%1 answered with HTTP status %2.</source>
        <extracomment>%1 is the address fetched, %2 the status, such as &quot;404 Not Found&quot;.</extracomment>
        <translation>%1 respondeu com o status HTTP %2.</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds.</source>
        <extracomment>%1 is the address fetched, %2 a number of seconds.</extracomment>
        <translation>%1 não respondeu em %2 segundos.</translation>
    </message>
    <message>
        <source>%1 redirected without saying where (HTTP status %2).</source>
        <extracomment>%1 is the address fetched, %2 the status, such as &quot;302 Found&quot;.</extracomment>
        <translation>%1 redirecionou sem dizer para onde (status HTTP %2).</translation>
    </message>
    <message>
        <source>which is not a secure address</source>
        <translation>que não é um endereço seguro</translation>
    </message>
    <message>
        <source>which is not a web address</source>
        <translation>que não é um endereço da web</translation>
    </message>
    <message>
        <source>%1 redirected to %2, %3.</source>
        <extracomment>%1 is the address fetched, %2 where it redirected to, %3 why that was refused, such as &quot;which is not a secure address&quot;.</extracomment>
        <translation>%1 redirecionou para %2, %3.</translation>
    </message>
    <message>
        <source>%1 redirected more than %2 times.</source>
        <extracomment>%1 is the address fetched, %2 the most redirects followed.</extracomment>
        <translation>%1 redirecionou mais de %2 vezes.</translation>
    </message>
    <message>
        <source>Could not fetch %1 securely: %2</source>
        <extracomment>%1 is the address fetched, %2 why, as the network library puts it.</extracomment>
        <translation>Não foi possível buscar %1 com segurança: %2</translation>
    </message>
    <message>
        <source>Could not fetch %1: %2</source>
        <extracomment>%1 is the address fetched, %2 why, as the network library puts it.</extracomment>
        <translation>Não foi possível buscar %1: %2</translation>
    </message>
    <message>
        <source>an interim reply (HTTP status %1) that cannot be read past</source>
        <translation>uma resposta provisória (status HTTP %1) que impede continuar a leitura</translation>
    </message>
    <message>
        <source>HTTP status %1, which is not the file</source>
        <translation>status HTTP %1, que não é o arquivo</translation>
    </message>
    <message>
        <source>%1 answered with %2.</source>
        <extracomment>%1 is the address fetched, %2 what it answered, such as &quot;HTTP status 304 Not Modified, which is not the file&quot;.</extracomment>
        <translation>%1 respondeu com %2.</translation>
    </message>
</context>
<context>
    <name>carddav::DavClient</name>
    <message>
        <source>The server answered %1 for %2.</source>
        <extracomment>%1 is an HTTP status code, %2 the address asked for.</extracomment>
        <translation>O servidor respondeu %1 para %2.</translation>
    </message>
    <message>
        <source>The address %1 is not secure: the password goes only over https, or to this computer.</source>
        <translation>O endereço %1 não é seguro: a senha só é enviada por https ou para este computador.</translation>
    </message>
    <message>
        <source>The server at %1 did not answer in time.</source>
        <translation>O servidor em %1 não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is larger than %1 MiB.</source>
        <translation>A resposta do servidor tem mais de %1 MiB.</translation>
    </message>
    <message>
        <source>The server at %1 could not be reached: %2.</source>
        <extracomment>%2 says why, as the network library puts it.</extracomment>
        <translation>Não foi possível acessar o servidor em %1: %2.</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>O servidor recusou o nome de usuário ou a senha.</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, another server.</source>
        <translation>O servidor encaminhou a solicitação para %1, outro servidor.</translation>
    </message>
    <message>
        <source>The server sent the request on too many times.</source>
        <translation>O servidor encaminhou a solicitação vezes demais.</translation>
    </message>
    <message>
        <source>The server does not say where the user&apos;s address books are.</source>
        <translation>O servidor não informa onde estão os catálogos de endereços do usuário.</translation>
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
            <numerusform>%n ficha recebida</numerusform>
            <numerusform>%n fichas recebidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted on the server</source>
        <translation>
            <numerusform>%n excluída no servidor</numerusform>
            <numerusform>%n excluídas no servidor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved to the trash</source>
        <translation>
            <numerusform>%n movida para a lixeira</numerusform>
            <numerusform>%n movidas para a lixeira</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed on both sides (copies kept beside them)</source>
        <extracomment>Cards changed both here and on the server: the server&apos;s version is kept, and this computer&apos;s as a copy beside it.</extracomment>
        <translation>
            <numerusform>%n alterada nos dois lados (cópia mantida ao lado)</numerusform>
            <numerusform>%n alteradas nos dois lados (cópias mantidas ao lado)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) not synced</source>
        <translation>
            <numerusform>%n ficha não sincronizada</numerusform>
            <numerusform>%n fichas não sincronizadas</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing changed</source>
        <translation>nada mudou</translation>
    </message>
    <message>
        <source>%1: the server answered %2.</source>
        <extracomment>%1 is the card&apos;s file name, %2 an HTTP status code.</extracomment>
        <translation>%1: o servidor respondeu %2.</translation>
    </message>
    <message>
        <source>%1: the server no longer has it.</source>
        <extracomment>%1 is the card&apos;s address on the server.</extracomment>
        <translation>%1: o servidor não tem mais esta ficha.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Guildkeep icon</source>
        <translation>Ícone do Guildkeep</translation>
    </message>
</context>
<context>
    <name>frmAddressBookServer</name>
    <message>
        <source>Address Book Server</source>
        <translation>Servidor de catálogo de endereços</translation>
    </message>
    <message>
        <source>Keep this profiles folder in step with an address book on the clan&apos;s CardDAV server, such as Nextcloud or Radicale.</source>
        <translation>Mantenha esta pasta de perfis em sincronia com um catálogo de endereços no servidor CardDAV do clã, como Nextcloud ou Radicale.</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Endereço:</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>&amp;User Name:</source>
        <translation>Nome de &amp;usuário:</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Senha:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>Address &amp;Books:</source>
        <translation>C&amp;atálogos de endereços:</translation>
    </message>
    <message>
        <source>Address Books</source>
        <translation>Catálogos de endereços</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;New Address Book…</source>
        <translation>&amp;Novo catálogo de endereços…</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Desconectar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Type the address of the clan&apos;s address book server.</source>
        <translation>Digite o endereço do servidor de catálogo de endereços do clã.</translation>
    </message>
    <message>
        <source>The address must begin with https:// : the password goes over plain http only to this computer.</source>
        <translation>O endereço precisa começar com https:// : a senha só é enviada por http simples para este computador.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Conectando a %1…</translation>
    </message>
    <message>
        <source>The server has no address book for this user yet: make one with New Address Book.</source>
        <translation>O servidor ainda não tem nenhum catálogo de endereços para este usuário: crie um com Novo catálogo de endereços.</translation>
    </message>
    <message>
        <source>New Address Book</source>
        <translation>Novo catálogo de endereços</translation>
    </message>
    <message>
        <source>Name of the new address book:</source>
        <translation>Nome do novo catálogo de endereços:</translation>
    </message>
    <message>
        <source>Making the address book…</source>
        <translation>Criando o catálogo de endereços…</translation>
    </message>
    <message>
        <source>Connect, then choose the address book to keep the cards in.</source>
        <translation>Conecte-se e depois escolha o catálogo de endereços em que as fichas serão guardadas.</translation>
    </message>
    <message>
        <source>Connect first, to check the address and the password.</source>
        <translation>Conecte-se primeiro, para verificar o endereço e a senha.</translation>
    </message>
</context>
<context>
    <name>frmClanRanks</name>
    <message>
        <source>Clan Ranks</source>
        <translation>Patentes do clã</translation>
    </message>
    <message>
        <source>The clan&apos;s ranks, highest first. The roster sorts its Clan Rank column in this order; ranks not listed come after.</source>
        <translation>As patentes do clã, da mais alta para a mais baixa. A lista de membros ordena a coluna Clan Rank nesta ordem; as patentes que não estão na lista vêm depois.</translation>
    </message>
    <message>
        <source>New rank</source>
        <translation>Nova patente</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>Patentes</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover para &amp;cima</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Saves the profile in the Profiles folder</source>
        <translation>Salva o perfil na pasta de perfis</translation>
    </message>
    <message>
        <source>Ends the program without saving</source>
        <translation>Encerra o programa sem salvar</translation>
    </message>
    <message>
        <source>Roster</source>
        <translation>Lista de membros</translation>
    </message>
    <message>
        <source>&amp;Roster</source>
        <translation>&amp;Lista de membros</translation>
    </message>
    <message>
        <source>View Roster</source>
        <translation>Ver lista de membros</translation>
    </message>
    <message>
        <source>Clan Ranks…</source>
        <translation>Patentes do clã…</translation>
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
        <translation>Abrir pasta de perfis</translation>
    </message>
    <message>
        <source>Use Another Profiles Folder…</source>
        <translation>Usar outra pasta de perfis…</translation>
    </message>
    <message>
        <source>Address Book Server…</source>
        <translation>Servidor de catálogo de endereços…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar agora</translation>
    </message>
    <message>
        <source>Saved user names</source>
        <translation>Nomes de usuário salvos</translation>
    </message>
    <message>
        <source>another card is opened</source>
        <translation>abrir outra ficha</translation>
    </message>
</context>
<context>
    <name>frmRoster</name>
    <message>
        <source>Roster</source>
        <translation>Lista de membros</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Shows the cards that hold every word typed</source>
        <translation>Mostra as fichas que contêm todas as palavras digitadas</translation>
    </message>
    <message>
        <source>Filter: type words to find cards</source>
        <translation>Filtro: digite palavras para encontrar fichas</translation>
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
        <translation>&amp;Escolher foto…</translation>
    </message>
    <message>
        <source>Re&amp;move Photo</source>
        <translation>&amp;Remover foto</translation>
    </message>
    <message>
        <source>&amp;New Card</source>
        <translation>&amp;Nova ficha</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Open Card</source>
        <translation>Abrir ficha</translation>
    </message>
    <message>
        <source>Export Selected…</source>
        <translation>Exportar selecionadas…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Excluir…</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Nova ficha</translation>
    </message>
    <message>
        <source>Save Card</source>
        <translation>Salvar ficha</translation>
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
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Aniversário</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>The photo cannot be shown.</source>
        <translation>A foto não pode ser mostrada.</translation>
    </message>
    <message>
        <source>1999-04-23, or --04-23 without the year</source>
        <translation>1999-04-23 ou --04-23 sem o ano</translation>
    </message>
    <message>
        <source>No cards yet: they will be kept in %1.</source>
        <translation>Ainda não há fichas: elas serão guardadas em %1.</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %Ln card(s) from %2.</source>
        <extracomment>%1 is the number of cards shown, %2 the folder</extracomment>
        <translation>
            <numerusform>Mostrando %1 de %Ln ficha em %2.</numerusform>
            <numerusform>Mostrando %1 de %Ln fichas em %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of them cannot be read.</source>
        <translation>
            <numerusform>%Ln delas não pode ser lida.</numerusform>
            <numerusform>%Ln delas não podem ser lidas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The card window is closed, so cards cannot be opened.</source>
        <translation>A janela da ficha está fechada, por isso não é possível abrir fichas.</translation>
    </message>
    <message>
        <source>Reading the folder…</source>
        <translation>Lendo a pasta…</translation>
    </message>
    <message>
        <source>Delete Cards</source>
        <translation>Excluir fichas</translation>
    </message>
    <message numerus="yes">
        <source>Move the %Ln card(s) of %1 to the trash?</source>
        <extracomment>%1 lists the cards&apos; user names</extracomment>
        <translation>
            <numerusform>Mover a %Ln ficha de %1 para a lixeira?</numerusform>
            <numerusform>Mover as %Ln fichas de %1 para a lixeira?</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para a lixeira</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>another card is shown</source>
        <translation>mostrar outra ficha</translation>
    </message>
    <message>
        <source>The card %1 cannot be read: %2</source>
        <translation>A ficha %1 não pode ser lida: %2</translation>
    </message>
    <message>
        <source>No photo</source>
        <translation>Sem foto</translation>
    </message>
    <message>
        <source>Choose Photo</source>
        <translation>Escolher foto</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.gif)</source>
        <translation>Imagens (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
    <message>
        <source>The photo %1 cannot be used: it cannot be shown.</source>
        <translation>A foto %1 não pode ser usada: ela não pode ser mostrada.</translation>
    </message>
    <message>
        <source>The card %1 was removed from the folder.</source>
        <translation>A ficha %1 foi removida da pasta.</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>Click &apos;Check For Update&apos; to check for the newest version of App!
</source>
        <translation>Clique em 'Check For Update' para procurar a versão mais recente do App!
</translation>
    </message>
</context>
<context>
    <name>roster::RosterModel</name>
    <message>
        <source>The user name in this card, &quot;%1&quot;, is not the name of its file.</source>
        <translation>O nome de usuário nesta ficha, "%1", não é o nome do arquivo dela.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
</context>
</TS>
