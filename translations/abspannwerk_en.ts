<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>ChunkScanner</name>
    <message>
        <source>bei Byte %1 enden die Daten zu früh</source>
        <translation>the data end too early at byte %1</translation>
    </message>
    <message>
        <source>die Zahl bei Byte %1 ist unvollständig oder zu groß</source>
        <translation>the number at byte %1 is incomplete or too large</translation>
    </message>
    <message>
        <source>bei Byte %1 fehlen Daten: %2 Bytes angekündigt, nur %3 vorhanden</source>
        <translation>data missing at byte %1: %2 bytes announced, only %3 present</translation>
    </message>
    <message>
        <source>nach %1 folgen ab Byte %2 noch %3 Bytes</source>
        <translation>after %1, %3 more bytes follow from byte %2</translation>
    </message>
    <message>
        <source>der Block %1 bei Byte %2 ist %3 Bytes lang, es bleiben aber nur %4</source>
        <translation>the chunk %1 at byte %2 is %3 bytes long, but only %4 remain</translation>
    </message>
    <message>
        <source>bei Byte %1 steht ein Block mit der Kennung 0</source>
        <translation>at byte %1 stands a chunk with the id 0</translation>
    </message>
    <message>
        <source>die Felder ab Byte %1 enden nicht mit einer 0</source>
        <translation>the fields from byte %1 do not end with a 0</translation>
    </message>
    <message>
        <source>die Liste bei Byte %1 kündigt %2 Einträge an, enthält aber nur %3</source>
        <translation>the list at byte %1 announces %2 entries but holds only %3</translation>
    </message>
    <message>
        <source>den %1 Einträgen der Liste bei Byte %2</source>
        <translation>the %1 entries of the list at byte %2</translation>
    </message>
    <message>
        <source>der Zahl im Feld %1 bei Byte %2</source>
        <translation>the number in field %1 at byte %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--block erwartet eine Blocknummer ab 1, nicht &quot;%1&quot;</source>
        <translation>--block expects a block number from 1, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Unbekannter Befehl &quot;%1&quot;</source>
        <translation>Unknown command &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: Eingabedatei fehlt</source>
        <translation>%1: input file missing</translation>
    </message>
    <message>
        <source>%1 kennt die Option %2 nicht</source>
        <translation>%1 does not know the option %2</translation>
    </message>
    <message>
        <source>%1: Ausgabe mit -o fehlt</source>
        <translation>%1: output with -o missing</translation>
    </message>
    <message>
        <source>%1: Spielordner mit --game fehlt</source>
        <translation>%1: game folder with --game missing</translation>
    </message>
    <message>
        <source>Option %1 erwartet einen Wert</source>
        <translation>Option %1 expects a value</translation>
    </message>
    <message>
        <source>Unbekannte Option &quot;%1&quot;</source>
        <translation>Unknown option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Kein Befehl angegeben</source>
        <translation>No command given</translation>
    </message>
    <message>
        <source>Zu viele Dateinamen: &quot;%1&quot;</source>
        <translation>Too many file names: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 erwartet Sekunden von %2 bis %3 in Zehnteln, nicht &quot;%4&quot;</source>
        <translation>%1 expects seconds from %2 to %3 in tenths, not &quot;%4&quot;</translation>
    </message>
    <message>
        <source>--pictures erwartet zwei oder drei Bildnummern ab 1 wie &quot;1,2&quot; oder &quot;2,3,1&quot;, nicht &quot;%1&quot;</source>
        <translation>--pictures expects two or three picture numbers from 1 such as &quot;1,2&quot; or &quot;2,3,1&quot;, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 erwartet %2, nicht &quot;%3&quot;</source>
        <translation>%1 expects %2, not &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Aufruf: abspannwerk-cli BEFEHL DATEI [OPTIONEN]

Liest und schreibt Credits-Dateien (.rba, Unicode: .rbu) und Schriften-Dateien (.rbs)
und erzeugt die Bilder des Abspanns ohne Fenster.

Befehle:
  dump CREDITS.rba             Gibt Titel, Abschnitte und Einträge als JSON aus.
  build DOK.json -o CREDITS.rba
                               Schreibt eine Credits-Datei aus JSON (Umkehrung von dump).
  fonts SCHRIFTEN.rbs          Gibt die vier Schriften nach dem Laden als JSON aus.
  layout CREDITS.rba [--fonts SCHRIFTEN.rbs]
                               Gibt die Schriften, jedes gezeichnete Textstück mit
                               Lage, Größe und Schrift, die benutzte Höhe und die
                               Script-Fehler mit Knoten und Befehl als JSON aus.
  render CREDITS.rba [--fonts SCHRIFTEN.rbs] -o BILD.png
                               Zeichnet das ganze Bild, 300 Pixel breit, bis zum Ende
                               des letzten benutzten 400er-Blocks, als PNG mit
                               Farbpalette (Eintrag 0 schwarz, so wenige Bits je Pixel
                               wie die Farben zulassen); höchstens 1.000.000 Zeilen
                               (2.500 Blöcke), längere Credits mit export.
  export CREDITS.rba [--fonts SCHRIFTEN.rbs] [--block N] [--format bmp|png] -o ZIEL
                               Mit --block: schreibt Block N als 8-Bit-Bitmap ZIEL.
                               Ohne: schreibt jeden benutzten Block in den Ordner ZIEL
                               (name01.bmp, name02.bmp, ...) und nennt jede Datei.
  commands CREDITS.rba [--fonts SCHRIFTEN.rbs] [--base NAME] [ABSPANN-OPTIONEN]
                               Gibt die RPG-Maker-Befehle aus, die install schreibt:
                               die Bilder NAME01, NAME02, ... (NAME: ohne --base der
                               Name der Credits-Datei) scrollen über den Bildschirm.
  install CREDITS.rba --game ORDNER [--fonts SCHRIFTEN.rbs] [--base NAME]
          [--event EREIGNIS] [ABSPANN-OPTIONEN]
                               Schreibt den Abspann in ein Spiel von RPG Maker
                               2000/2003: die Bilder als NAME01.bmp, NAME02.bmp, ...
                               (je zwei Blöcke übereinander) nach ORDNER/Picture und
                               in ORDNER/RPG_RT.ldb ein gemeinsames Ereignis EREIGNIS
                               (ohne --event &quot;Abspann&quot;), das sie scrollt; im Spiel
                               mit &quot;Call Event&quot; aufrufen. Ein Ereignis gleichen
                               Namens wird ersetzt. Die alte Datenbank wird vorher als
                               RPG_RT.ldb.bak (.bak2, ...) gesichert. Eine Datenbank,
                               die sich nicht vollständig lesen lässt, wird abgelehnt,
                               ohne dass etwas geschrieben wird. Gibt Version,
                               Ereignis, Bilder, Sicherung, die gewählten Optionen und
                               die Stellen, an denen das Spiel die Bildnummern selbst
                               benutzt, mit freien Nummern als JSON aus.
  events ORDNER                Gibt die Version von RPG Maker und die gemeinsamen
                               Ereignisse des Spiels in ORDNER als JSON aus.

Optionen:
  -o, --output PFAD            Ausgabedatei, bei export ohne --block ein Ordner
  --fonts DATEI                Schriften aus dieser Datei statt der Standardschriften
  --block N                    Nummer des Blocks, ab 1 (Zeilen (N-1)*400 bis N*400-1)
  --base NAME                  Name der Bilder in der Befehlsliste und im Spiel
  --game ORDNER                Ordner des Spiels, in dem RPG_RT.ldb liegt
  --event NAME                 Name des gemeinsamen Ereignisses (Standard: Abspann)

Abspann-Optionen (commands und install):
  --speed SEKUNDEN             Zeit je Block (400 Pixel), 0.5 bis 25.5 (Standard 14.0)
  --pictures N,M[,H]           Bildnummern der Blöcke und des Hintergrunds (Standard
                               1,2; mit Hintergrund 2,3,1: er braucht die kleinste)
  --background map|black|BILD  Hinter dem Abspann: die Karte (Standard), Schwarz oder
                               ein Bild aus Picture/ (Name ohne Endung)
  --music NAME                 Spielt NAME aus Music/ zu Beginn und blendet es am Ende
                               aus (Standard: die laufende Musik bleibt)
  --hold SEKUNDEN              Hält den letzten Block so lange in der Bildmitte an
                               (Standard 0: kein Halt)
  --last-block leave|stay      Der letzte Block verlässt danach den Bildschirm
                               (Standard) oder bleibt in der Bildmitte stehen
  --end caller|title|gameover  Danach: zurück zum Aufrufer (Standard), zum Titelbild
                               oder Game Over
  --format bmp|png             Bilder als 8-Bit-Bitmap (Standard) oder 8-Bit-PNG
                               (auch für export)
  -h, --help                   Zeigt diese Hilfe
  --version                    Zeigt die Version

Rückgabewert: 0 bei Erfolg, 1 bei einem Datei- oder Inhaltsfehler, 2 bei falschem
Aufruf. Fehler stehen auf der Standardfehlerausgabe.
</source>
        <translation>Usage: abspannwerk-cli COMMAND FILE [OPTIONS]

Reads and writes credits files (.rba, Unicode: .rbu) and font files (.rbs) and makes
the pictures of the credits without a window.

Commands:
  dump CREDITS.rba             Prints titles, sections and entries as JSON.
  build DOC.json -o CREDITS.rba
                               Writes a credits file from JSON (the reverse of dump).
  fonts FONTS.rbs              Prints the four fonts after loading as JSON.
  layout CREDITS.rba [--fonts FONTS.rbs]
                               Prints the fonts, every piece of text drawn with its
                               place, size and font, the height used and the script
                               errors with node and command as JSON.
  render CREDITS.rba [--fonts FONTS.rbs] -o PICTURE.png
                               Draws the whole picture, 300 pixels wide, to the end
                               of the last 400-row block used, as a PNG with a
                               palette (entry 0 black, as few bits per pixel as the
                               colours allow); at most 1,000,000 rows (2,500 blocks),
                               longer credits with export.
  export CREDITS.rba [--fonts FONTS.rbs] [--block N] [--format bmp|png] -o TARGET
                               With --block: writes block N as the 8-bit bitmap TARGET.
                               Without: writes every block used into the folder TARGET
                               (name01.bmp, name02.bmp, ...) and names each file.
  commands CREDITS.rba [--fonts FONTS.rbs] [--base NAME] [ENDING OPTIONS]
                               Prints the RPG Maker commands that install writes:
                               the pictures NAME01, NAME02, ... (NAME: without --base
                               the name of the credits file) scroll across the screen.
  install CREDITS.rba --game FOLDER [--fonts FONTS.rbs] [--base NAME]
          [--event EVENT] [ENDING OPTIONS]
                               Writes the credits into an RPG Maker 2000/2003 game:
                               the pictures as NAME01.bmp, NAME02.bmp, ... (two
                               blocks above each other) into FOLDER/Picture and, into
                               FOLDER/RPG_RT.ldb, a common event EVENT (without
                               --event &quot;Abspann&quot;) that scrolls them; start it in the
                               game with &quot;Call Event&quot;. An event of the same name is
                               replaced. The old database is first kept as
                               RPG_RT.ldb.bak (.bak2, ...). A database that cannot be
                               read completely is refused without writing anything.
                               Prints version, event, pictures, backup, the options
                               chosen and the places where the game itself uses the
                               picture numbers, with free numbers, as JSON.
  events FOLDER                Prints the RPG Maker version and the common events of
                               the game in FOLDER as JSON.

Options:
  -o, --output PATH            Output file; for export without --block a folder
  --fonts FILE                 Fonts from this file instead of the standard fonts
  --block N                    Number of the block, from 1 (rows (N-1)*400 to N*400-1)
  --base NAME                  Name of the pictures in the command list and the game
  --game FOLDER                The game&apos;s folder, the one holding RPG_RT.ldb
  --event NAME                 Name of the common event (default: Abspann)

Ending options (commands and install):
  --speed SECONDS              Time per block (400 pixels), 0.5 to 25.5 (default 14.0)
  --pictures N,M[,B]           Picture numbers of the blocks and the background
                               (default 1,2; with a background 2,3,1: it needs the
                               lowest)
  --background map|black|NAME  Behind the credits: the map (default), black or a
                               picture from Picture/ (name without extension)
  --music NAME                 Plays NAME from Music/ at the start and fades it out at
                               the end (default: the music playing stays)
  --hold SECONDS               Stops the last block this long in the middle of the
                               screen (default 0: no stop)
  --last-block leave|stay      Afterwards the last block leaves the screen (default)
                               or stays in the middle of it
  --end caller|title|gameover  Afterwards: back to the caller (default), to the title
                               screen or Game Over
  --format bmp|png             Pictures as 8-bit bitmap (default) or 8-bit PNG (also
                               for export)
  -h, --help                   Shows this help
  --version                    Shows the version

Exit status: 0 on success, 1 on an error in a file or its content, 2 on a wrong
call. Errors go to standard error.
</translation>
    </message>
</context>
<context>
    <name>CommandListWindow</name>
    <message>
        <source>das Picture „%1“</source>
        <translation>the picture “%1”</translation>
    </message>
    <message>
        <source>die %1 Pictures „%2“ bis „%3“</source>
        <translation>the %1 pictures “%2” to “%3”</translation>
    </message>
    <message>
        <source>RPG-Maker 2000 - Rollbild - Befehle</source>
        <translation>RPG-Maker 2000 - Rollbild - Commands</translation>
    </message>
    <message>
        <source>Diese Befehle eines Ereignisses lassen %1 über den Bildschirm laufen:</source>
        <translation>These commands of an event make %1 run across the screen:</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Wichtig im RPG Maker:&lt;ul&gt;&lt;li&gt;Bei „Show Picture“ die transparente Farbe einschalten: Farbe 0 der Palette, der schwarze Hintergrund, wird durchsichtig.&lt;/li&gt;&lt;li&gt;„Mit der Karte scrollen“ ausschalten, sonst wandern die Pictures mit der Karte.&lt;/li&gt;&lt;li&gt;Während des Abspanns keine Nachrichten anzeigen: Eine Nachricht hält das Ereignis an, bis eine Taste gedrückt wird, und zwischen den Pictures entsteht eine Lücke.&lt;/li&gt;&lt;li&gt;Zwischen zwei Blöcken kann beim Hochlaufen eine Lücke von einem Pixel mitlaufen, weil das Spiel die Pictures auf ganze Pixel rundet. Nahtlos schreibt „Ins Spiel schreiben...“ den Abspann.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Important in RPG Maker:&lt;ul&gt;&lt;li&gt;Switch on the transparent colour in “Show Picture”: colour 0 of the palette, the black background, becomes see-through.&lt;/li&gt;&lt;li&gt;Switch off “Scroll with the map”, otherwise the pictures move with the map.&lt;/li&gt;&lt;li&gt;Show no messages while the credits run: a message stops the event until a key is pressed, and a gap opens between the pictures.&lt;/li&gt;&lt;li&gt;A gap of one pixel may run along between two blocks as they move up, because the game rounds the pictures to whole pixels. “Write into game...” writes seamless credits.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Das Bild wäre %1 Zeilen hoch; render schreibt höchstens %2 Zeilen, weil die meisten Bildprogramme höhere PNGs ablehnen. Lange Credits schreibt export Block für Block.</source>
        <translation>The picture would be %1 rows high; render writes at most %2 rows, because most picture programs refuse taller PNGs. Long credits are written block by block with export.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann das Zeichen „%2“ (U+%3) nicht aufnehmen; eine Ausgabe auf .rbu nimmt jedes Zeichen auf</source>
        <translation>The file “%1” cannot hold the character “%2” (U+%3); an output ending in .rbu holds every character</translation>
    </message>
</context>
<context>
    <name>CreditsFile</name>
    <message>
        <source>Eine .rba-Datei kennt nur das Trennwort „als“ und die übliche Fußzeile; andere Abspann-Einstellungen lassen sich nur als .rbu speichern</source>
        <translation>An .rba file knows only the split word “als” and the usual footer; other credits settings can only be saved as .rbu</translation>
    </message>
</context>
<context>
    <name>CreditsFileCommands</name>
    <message>
        <source>Credits speichern</source>
        <translation>Save credits</translation>
    </message>
    <message>
        <source>Quendels Credits (RBA) (*.rba)</source>
        <translation>Quendel&apos;s credits (RBA) (*.rba)</translation>
    </message>
    <message>
        <source>Credits öffnen</source>
        <translation>Open credits</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es nicht mehr. Sie wird aus der Liste der zuletzt geöffneten Dateien genommen.</source>
        <translation>The file “%1” no longer exists. It is taken off the list of recently opened files.</translation>
    </message>
    <message>
        <source>Die Credits enthalten Zeichen wie „%1“, die eine .rba-Datei nicht aufnehmen kann.</source>
        <translation>The credits contain characters such as “%1” that an .rba file cannot hold.</translation>
    </message>
    <message>
        <source>Eine .rba-Datei kann die geänderten Abspann-Einstellungen nicht aufnehmen.</source>
        <translation>An .rba file cannot hold the changed credits settings.</translation>
    </message>
    <message>
        <source>Sollen sie als Unicode-Datei „%1“ gespeichert werden? Ältere Programme können diese Datei nicht öffnen.</source>
        <translation>Save them as the Unicode file “%1”? Older programs cannot open this file.</translation>
    </message>
    <message>
        <source>Alle Credits (*.rba *.rbu)</source>
        <translation>All credits (*.rba *.rbu)</translation>
    </message>
    <message>
        <source>Unicode-Credits (RBU) (*.rbu)</source>
        <translation>Unicode credits (RBU) (*.rbu)</translation>
    </message>
</context>
<context>
    <name>CreditsInstaller</name>
    <message>
        <source>Der Name des Ereignisses ist leer</source>
        <translation>The name of the event is empty</translation>
    </message>
    <message>
        <source>Der Abspann hat keine Blöcke, es gibt nichts zu schreiben</source>
        <translation>The credits have no blocks; there is nothing to write</translation>
    </message>
    <message>
        <source>Der Name des Ereignisses</source>
        <translation>The name of the event</translation>
    </message>
    <message>
        <source>„%1“ ist schreibgeschützt; es wurde nichts geschrieben</source>
        <translation>“%1” is read-only; nothing was written</translation>
    </message>
    <message>
        <source>Block %1 ist %2 x %3 Pixel groß statt %4 x %5</source>
        <translation>Block %1 is %2 x %3 pixels instead of %4 x %5</translation>
    </message>
    <message>
        <source>Die Sicherungskopie „%1“ lässt sich nicht schreiben: %2. Die Spieldatenbank ist unverändert</source>
        <translation>The backup copy “%1” cannot be written: %2. The game database is unchanged</translation>
    </message>
    <message>
        <source>Die Spieldatenbank „%1“ lässt sich nicht schreiben: %2. Sie ist unverändert; die Bilder liegen schon in %3/, die Sicherungskopie in „%4“</source>
        <translation>The game database “%1” cannot be written: %2. It is unchanged; the pictures are already in %3/, the backup copy in “%4”</translation>
    </message>
    <message>
        <source>Der Bildname</source>
        <translation>The picture name</translation>
    </message>
    <message>
        <source>Bild %1 gibt es in %2 nicht: es zeigt höchstens %3 Bilder</source>
        <translation>Picture %1 does not exist in %2: it shows at most %3 pictures</translation>
    </message>
    <message>
        <source>Bild %1 zeigt %2 erst in neueren Versionen (ältere zeigen höchstens %3 Bilder); welche Version das Spiel nutzt, lässt sich nicht erkennen</source>
        <translation>%2 shows picture %1 only in newer versions (older ones show at most %3 pictures); which version the game uses cannot be told</translation>
    </message>
</context>
<context>
    <name>CreditsListEditing</name>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Ausschneiden</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Neuer Abschnitt</source>
        <translation>New section</translation>
    </message>
    <message>
        <source>Abschnitt muss markiert sein!</source>
        <translation>A section must be selected!</translation>
    </message>
    <message>
        <source>Neuer Eintrag</source>
        <translation>New entry</translation>
    </message>
    <message>
        <source>Die Zwischenablage enthält keinen Text!</source>
        <translation>The clipboard holds no text!</translation>
    </message>
    <message>
        <source>Abschnitt oder Eintrag muss markiert sein!</source>
        <translation>A section or entry must be selected!</translation>
    </message>
</context>
<context>
    <name>CreditsSession</name>
    <message>
        <source>Schriften ändern</source>
        <translation>Change fonts</translation>
    </message>
    <message>
        <source>Schriften laden</source>
        <translation>Load fonts</translation>
    </message>
    <message>
        <source>Standardschriften</source>
        <translation>Standard fonts</translation>
    </message>
</context>
<context>
    <name>CreditsSettingsDialog</name>
    <message>
        <source>Abspann-Einstellungen</source>
        <translation>Credits settings</translation>
    </message>
    <message>
        <source>Trennwort zwischen Name und Rolle:</source>
        <translation>Word between name and role:</translation>
    </message>
    <message>
        <source>Fußzeile (leer: keine):</source>
        <translation>Footer (empty: none):</translation>
    </message>
    <message>
        <source>Ein Eintrag wird nur am ganzen Wort geteilt, etwa „Anna als Grafik“; die Einstellungen werden nur in .rbu-Dateien gespeichert.</source>
        <translation>An entry is split only at the whole word, as in “Anna als Grafik”; the settings are saved only in .rbu files.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Defaults</translation>
    </message>
</context>
<context>
    <name>CreditsTreeModel</name>
    <message>
        <source>Unbekannter Befehl: </source>
        <translation>Unknown command: </translation>
    </message>
    <message>
        <source>Unbekannte Befehle: </source>
        <translation>Unknown commands: </translation>
    </message>
    <message>
        <source>Zu breit: wird am Bildrand abgeschnitten</source>
        <translation>Too wide: cut off at the picture&apos;s edge</translation>
    </message>
</context>
<context>
    <name>DocumentJson</name>
    <message>
        <source>Fehler im JSON bei Zeichen %1</source>
        <translation>Error in the JSON at character %1</translation>
    </message>
    <message>
        <source>Das JSON muss ein Objekt mit &quot;Titel1&quot;, &quot;Titel2&quot; und &quot;nodes&quot; sein</source>
        <translation>The JSON must be an object with &quot;Titel1&quot;, &quot;Titel2&quot; and &quot;nodes&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; muss ein Text sein</source>
        <translation>&quot;%1&quot; must be a text</translation>
    </message>
    <message>
        <source>&quot;nodes&quot; muss eine Liste sein</source>
        <translation>&quot;nodes&quot; must be a list</translation>
    </message>
    <message>
        <source>Knoten %1: &quot;text&quot; muss ein Text sein</source>
        <translation>Node %1: &quot;text&quot; must be a text</translation>
    </message>
    <message>
        <source>Knoten %1: Eintrag vor dem ersten Abschnitt</source>
        <translation>Node %1: entry before the first section</translation>
    </message>
    <message>
        <source>Knoten %1: &quot;level&quot; muss 0 oder 1 sein</source>
        <translation>Node %1: &quot;level&quot; must be 0 or 1</translation>
    </message>
</context>
<context>
    <name>EndingCommands</name>
    <message>
        <source>Die beiden Bilder des Abspanns brauchen verschiedene Nummern, nicht zweimal %1</source>
        <translation>The two pictures of the credits need different numbers, not %1 twice</translation>
    </message>
    <message>
        <source>Das Hintergrundbild braucht eine Nummer ab 1 unter denen des Abspanns (%1 und %2), denn höhere Nummern liegen oben</source>
        <translation>The background picture needs a number from 1 below those of the credits (%1 and %2), since higher numbers lie on top</translation>
    </message>
</context>
<context>
    <name>EndingOptionsPanel</name>
    <message>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>So lange braucht ein Block (400 Pixel) über den Bildschirm.</source>
        <translation>How long a block (400 pixels) takes across the screen.</translation>
    </message>
    <message>
        <source>Blöcke:</source>
        <translation>Blocks:</translation>
    </message>
    <message>
        <source>und</source>
        <translation>and</translation>
    </message>
    <message>
        <source>Hintergrund:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>die Karte (wie bisher)</source>
        <translation>the map (as before)</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>die laufende Musik behalten</source>
        <translation>keep the music playing</translation>
    </message>
    <message>
        <source>nicht anhalten</source>
        <translation>do not stop</translation>
    </message>
    <message>
        <source>zurück zum Aufrufer</source>
        <translation>return to the caller</translation>
    </message>
    <message>
        <source>zum Titelbild</source>
        <translation>to the title screen</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Game Over</translation>
    </message>
    <message>
        <source>Zeit je Block:</source>
        <translation>Time per block:</translation>
    </message>
    <message>
        <source>Bildnummern:</source>
        <translation>Picture numbers:</translation>
    </message>
    <message>
        <source>Musik:</source>
        <translation>Music:</translation>
    </message>
    <message>
        <source>Letzten Block in der Mitte anhalten:</source>
        <translation>Stop the last block mid-screen:</translation>
    </message>
    <message>
        <source>Danach:</source>
        <translation>Afterwards:</translation>
    </message>
    <message>
        <source>Bildformat:</source>
        <translation>Picture format:</translation>
    </message>
    <message>
        <source>danach hinauslaufen lassen</source>
        <translation>then let it leave</translation>
    </message>
    <message>
        <source>danach stehen lassen</source>
        <translation>then let it stay</translation>
    </message>
    <message>
        <source>= %1 Pixel je Sekunde</source>
        <translation>= %1 pixels a second</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Das Zeichen U+%1 im Text &quot;%2&quot; kann nicht in der Datei gespeichert werden</source>
        <translation>The character U+%1 in the text &quot;%2&quot; cannot be stored in the file</translation>
    </message>
</context>
<context>
    <name>EventCommand</name>
    <message>
        <source>die Befehlsliste ab Byte %1 endet nicht mit vier Nullbytes</source>
        <translation>the command list from byte %1 does not end with four zero bytes</translation>
    </message>
    <message>
        <source>dem Ende der Befehlsliste ab Byte %1</source>
        <translation>the end of the command list from byte %1</translation>
    </message>
</context>
<context>
    <name>EventCommandEncoder</name>
    <message>
        <source>Der Bildname</source>
        <translation>The picture name</translation>
    </message>
    <message>
        <source>Der Name der Musik</source>
        <translation>The name of the music</translation>
    </message>
</context>
<context>
    <name>FileCreateError</name>
    <message>
        <source>Datei &quot;%1&quot; kann nicht erstellt werden. %2</source>
        <translation>The file &quot;%1&quot; cannot be created. %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Datei &quot;%1&quot; kann nicht gespeichert werden. %2</source>
        <translation>The file &quot;%1&quot; cannot be saved. %2</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Ungültiger Dateiname</source>
        <translation>Invalid file name</translation>
    </message>
    <message>
        <source>Zu viele geöffnete Dateien</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Dateizugriff verweigert</source>
        <translation>File access denied</translation>
    </message>
    <message>
        <source>Versuch hinter dem Dateiende zu lesen</source>
        <translation>Attempt to read past the end of the file</translation>
    </message>
    <message>
        <source>Zu wenig Speicherplatz</source>
        <translation>Not enough disk space</translation>
    </message>
    <message>
        <source>Ungültige numerische Eingabe</source>
        <translation>Invalid numeric input</translation>
    </message>
    <message>
        <source>E/A-Fehler %1</source>
        <translation>I/O error %1</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>Das System kann den angegebenen Pfad nicht finden</source>
        <translation>The system cannot find the path specified</translation>
    </message>
    <message>
        <source>Die Syntax für den Dateinamen, Verzeichnisnamen oder die Datenträgerbezeichnung ist falsch</source>
        <translation>The file name, directory name or volume label syntax is incorrect</translation>
    </message>
    <message>
        <source>Das System kann die Datei nicht öffnen</source>
        <translation>The system cannot open the file</translation>
    </message>
    <message>
        <source>Zugriff verweigert</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist nicht genügend Speicherplatz vorhanden</source>
        <translation>There is not enough space on the disk</translation>
    </message>
    <message>
        <source>Systemfehler %1 (%2)</source>
        <translation>System error %1 (%2)</translation>
    </message>
</context>
<context>
    <name>FileNameEdit</name>
    <message>
        <source>Dateinamen wählen</source>
        <translation>Choose file name</translation>
    </message>
</context>
<context>
    <name>FileReadError</name>
    <message>
        <source>Datei &quot;%1&quot; kann nicht gelesen werden. %2</source>
        <translation>The file &quot;%1&quot; cannot be read. %2</translation>
    </message>
</context>
<context>
    <name>FontChoiceDialog</name>
    <message>
        <source>Standard</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Kursiv</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Fett</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Fett Kursiv</source>
        <translation>Bold Italic</translation>
    </message>
    <message>
        <source>&amp;Durchgestrichen</source>
        <translation>Stri&amp;keout</translation>
    </message>
    <message>
        <source>&amp;Unterstrichen</source>
        <translation>&amp;Underline</translation>
    </message>
    <message>
        <source>&amp;Farbe...</source>
        <translation>&amp;Colour...</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <translation>AaBbYyZz</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Schrift&amp;art:</source>
        <translation>&amp;Font:</translation>
    </message>
    <message>
        <source>Schrifts&amp;chnitt:</source>
        <translation>Font st&amp;yle:</translation>
    </message>
    <message>
        <source>&amp;Schriftgrad:</source>
        <translation>&amp;Size:</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Beispiel</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>FontFileCommands</name>
    <message>
        <source>Schriften speichern</source>
        <translation>Save fonts</translation>
    </message>
    <message>
        <source>RBW Schriftarten-Datei (RBS) (*.rbs)</source>
        <translation>RBW font file (RBS) (*.rbs)</translation>
    </message>
</context>
<context>
    <name>FontSettingsWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>RPG-Maker 2000 - Schriftart</source>
        <translation>RPG-Maker 2000 - Font</translation>
    </message>
    <message>
        <source>RPG-Maker 2000 - Rollbild - Schriftarten</source>
        <translation>RPG-Maker 2000 - Rollbild - Fonts</translation>
    </message>
    <message>
        <source>Schriften speichern</source>
        <translation>Save fonts</translation>
    </message>
    <message>
        <source>RBW Schriftarten-Datei (RBS) (*.rbs)</source>
        <translation>RBW font file (RBS) (*.rbs)</translation>
    </message>
    <message>
        <source>Schriften laden</source>
        <translation>Load fonts</translation>
    </message>
    <message>
        <source>RBW Schriftarten-Datei (*.rbs)</source>
        <translation>RBW font file (*.rbs)</translation>
    </message>
    <message>
        <source>Schriftart ändern...</source>
        <translation>Change font...</translation>
    </message>
    <message>
        <source>Überschrift1</source>
        <translation>Title 1</translation>
    </message>
    <message>
        <source>Überschrift2</source>
        <translation>Title 2</translation>
    </message>
    <message>
        <source>Abschnitt</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entry</translation>
    </message>
</context>
<context>
    <name>GameCodePage</name>
    <message>
        <source>%1 „%2“ enthält das Zeichen „%3“ (U+%4), das die Codepage des Spiels (Windows-1252) nicht darstellen kann</source>
        <translation>%1 “%2” holds the character “%3” (U+%4), which the game&apos;s code page (Windows-1252) cannot represent</translation>
    </message>
</context>
<context>
    <name>GameDatabase</name>
    <message>
        <source>der Block %1 kommt bei Byte %2 ein zweites Mal vor</source>
        <translation>the chunk %1 occurs a second time at byte %2</translation>
    </message>
    <message>
        <source>der Block %1 (%2) fehlt</source>
        <translation>the chunk %1 (%2) is missing</translation>
    </message>
    <message>
        <source>den Systemdaten</source>
        <translation>the system data</translation>
    </message>
    <message>
        <source>beim gemeinsamen Ereignis %1 stimmt die angegebene Länge der Befehle (%2 Bytes) nicht mit der tatsächlichen (%3 Bytes) überein</source>
        <translation>in common event %1 the stated length of the commands (%2 bytes) does not match the real one (%3 bytes)</translation>
    </message>
    <message>
        <source>Die Spieldatenbank „%1“ lässt sich nicht lesen: %2</source>
        <translation>The game database “%1” cannot be read: %2</translation>
    </message>
    <message>
        <source>Den Spielordner „%1“ gibt es nicht</source>
        <translation>The game folder “%1” does not exist</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ liegt keine Spieldatenbank „%2“. Bitte den Ordner des Spiels wählen, in dem RPG_RT.ldb und RPG_RT.lmt liegen</source>
        <translation>The folder “%1” holds no game database “%2”. Please choose the game&apos;s folder, the one holding RPG_RT.ldb and RPG_RT.lmt</translation>
    </message>
    <message>
        <source>sie beginnt nicht mit der Kennung „LcfDataBase“</source>
        <translation>it does not begin with the id “LcfDataBase”</translation>
    </message>
    <message>
        <source>Systemdaten</source>
        <translation>system data</translation>
    </message>
    <message>
        <source>gemeinsame Ereignisse</source>
        <translation>common events</translation>
    </message>
    <message>
        <source>das %1. gemeinsame Ereignis trägt die Nummer %2 statt %1</source>
        <translation>common event no. %1 carries the number %2 instead of %1</translation>
    </message>
</context>
<context>
    <name>GameDatabaseError</name>
    <message>
        <source>Die Spieldatenbank „RPG_RT.ldb“ ist beschädigt: %1</source>
        <translation>The game database “RPG_RT.ldb” is damaged: %1</translation>
    </message>
</context>
<context>
    <name>GameEngine</name>
    <message>
        <source>RPG Maker 2000</source>
        <translation>RPG Maker 2000</translation>
    </message>
    <message>
        <source>RPG Maker 2003</source>
        <translation>RPG Maker 2003</translation>
    </message>
    <message>
        <source>RPG Maker 2003 (Version 1.12)</source>
        <translation>RPG Maker 2003 (version 1.12)</translation>
    </message>
</context>
<context>
    <name>GameInstallCommand</name>
    <message>
        <source>Das Spiel hat schon ein gemeinsames Ereignis %1 „%2“.
Soll es durch den neuen Abspann ersetzt werden?</source>
        <translation>The game already has a common event %1 “%2”.
Shall the new credits replace it?</translation>
    </message>
    <message>
        <source>Das Bild %1 gibt es schon.</source>
        <translation>The picture %1 exists already.</translation>
    </message>
    <message>
        <source>%1 Bilder gibt es schon, von %2 bis %3.</source>
        <translation>%1 pictures exist already, from %2 to %3.</translation>
    </message>
    <message>
        <source>
Sollen sie ersetzt werden?</source>
        <translation>
Shall they be replaced?</translation>
    </message>
    <message>
        <source>1 Bild</source>
        <translation>1 picture</translation>
    </message>
    <message>
        <source>%1 Bilder</source>
        <translation>%1 pictures</translation>
    </message>
    <message>
        <source>Gemeinsames Ereignis %1 &quot;%2&quot; geschrieben, %3 in %4 gelegt. Im Spiel mit &quot;Call Event&quot; aufrufen.

Die bisherige Datenbank liegt als %5 im Spielordner.</source>
        <translation>Common event %1 &quot;%2&quot; written, %3 put into %4. Start it in the game with &quot;Call Event&quot;.

The previous database is kept as %5 in the game folder.</translation>
    </message>
</context>
<context>
    <name>GameInstallDialog</name>
    <message>
        <source>ersetzt das gemeinsame Ereignis %1 mit diesem Namen</source>
        <translation>replaces the common event %1 of this name</translation>
    </message>
    <message>
        <source>wird neu angelegt als gemeinsames Ereignis %1</source>
        <translation>is created as common event %1</translation>
    </message>
    <message>
        <source>
%1 davon gibt es schon im Spiel; sie werden ersetzt.</source>
        <translation>
%1 of them exist in the game already; they will be replaced.</translation>
    </message>
    <message>
        <source>Ins Spiel schreiben</source>
        <translation>Write into game</translation>
    </message>
    <message>
        <source>Durchsuchen...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Spielordner:</source>
        <translation>Game folder:</translation>
    </message>
    <message>
        <source>Gemeinsames Ereignis:</source>
        <translation>Common event:</translation>
    </message>
    <message>
        <source>Bildname:</source>
        <translation>Picture name:</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ordner des Spiels wählen (mit RPG_RT.ldb)</source>
        <translation>Choose the game&apos;s folder (with RPG_RT.ldb)</translation>
    </message>
    <message>
        <source>Bitte den Ordner des Spiels wählen, in dem die Datei RPG_RT.ldb liegt.</source>
        <translation>Please choose the game&apos;s folder, the one holding the file RPG_RT.ldb.</translation>
    </message>
    <message>
        <source>1 Bild: %1</source>
        <translation>1 picture: %1</translation>
    </message>
    <message>
        <source>%1 Bilder: %2 bis %3</source>
        <translation>%1 pictures: %2 to %3</translation>
    </message>
    <message>
        <source>%1 weitere</source>
        <translation>%1 more</translation>
    </message>
    <message>
        <source>Bild %1 benutzt das Spiel schon: %2</source>
        <translation>The game already uses picture %1: %2</translation>
    </message>
    <message>
        <source>Frei sind zum Beispiel: %1</source>
        <translation>Free are, for example: %1</translation>
    </message>
    <message>
        <source>Bilder %1 und %2</source>
        <translation>pictures %1 and %2</translation>
    </message>
    <message>
        <source>, Hintergrund %1</source>
        <translation>, background %1</translation>
    </message>
    <message>
        <source>%1: im Spiel sonst nicht benutzt</source>
        <translation>%1: not used elsewhere in the game</translation>
    </message>
    <message>
        <source>Frei ist keine Bildnummer, die diese Version zeigt.</source>
        <translation>No picture number this version shows is free.</translation>
    </message>
    <message>
        <source>Abspielen...</source>
        <translation>Play...</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>RPG-Maker 2000 - Rollbild - Hilfe</source>
        <translation>RPG-Maker 2000 - Rollbild - Help</translation>
    </message>
    <message>
        <source>hilfe.html</source>
        <comment>file name of the guide</comment>
        <translation>help.html</translation>
    </message>
</context>
<context>
    <name>InsertNodesCommand</name>
    <message>
        <source>Neuer Abschnitt</source>
        <translation>New section</translation>
    </message>
    <message>
        <source>Neuer Eintrag</source>
        <translation>New entry</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
</context>
<context>
    <name>InvalidIndexError</name>
    <message>
        <source>Ungültiger Index</source>
        <translation>Invalid index</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Wie das System</source>
        <translation>As the system</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>%1[*] - Abspannwerk</source>
        <translation>%1[*] - Abspannwerk</translation>
    </message>
    <message>
        <source>Neuer Abschnitt</source>
        <translation>New section</translation>
    </message>
    <message>
        <source>Neuer Eintrag</source>
        <translation>New entry</translation>
    </message>
    <message>
        <source> Text ändern...</source>
        <translation> Change text...</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Sichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>RPG-Maker-Befehle...</source>
        <translation>RPG Maker commands...</translation>
    </message>
    <message>
        <source>Abspann abspielen...</source>
        <translation>Play credits...</translation>
    </message>
    <message>
        <source>Über Abspannwerk</source>
        <translation>About Abspannwerk</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Öffnen...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichern unter...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Schriftarten...</source>
        <translation>Fonts...</translation>
    </message>
    <message>
        <source>Block exportieren...</source>
        <translation>Export block...</translation>
    </message>
    <message>
        <source>Schriftarten ändern...</source>
        <translation>Change fonts...</translation>
    </message>
    <message>
        <source>Alle Pictures exportieren...</source>
        <translation>Export all pictures...</translation>
    </message>
    <message>
        <source>Ins Spiel schreiben...</source>
        <translation>Write into game...</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Ausschneiden</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Text ändern...</source>
        <translation>Change text...</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Abspann</source>
        <translation>&amp;Credits</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Abspannwerk %1

Editor für den Abspann von Spielen mit dem RPG Maker 2000/2003.

Lizenz: GNU General Public License, Version 3 oder neuer (GPL-3.0-or-later). Abspannwerk ist freie Software und kommt ohne jede Gewährleistung.</source>
        <translation>Abspannwerk %1

Editor for the closing credits of games made with RPG Maker 2000/2003.

Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later). Abspannwerk is free software and comes without any warranty.</translation>
    </message>
    <message>
        <source>Klicken wählt die erste Zeile mit Fehler</source>
        <translation>Click to select the first line with an error</translation>
    </message>
    <message>
        <source>Standardschriften</source>
        <translation>Standard fonts</translation>
    </message>
    <message>
        <source>Abspann-Einstellungen...</source>
        <translation>Credits settings...</translation>
    </message>
</context>
<context>
    <name>MoveNodeCommand</name>
    <message>
        <source>Verschieben</source>
        <translation>Move</translation>
    </message>
</context>
<context>
    <name>PictureExportCommands</name>
    <message>
        <source>1 Picture wurde</source>
        <translation>1 picture was</translation>
    </message>
    <message>
        <source>%1 Pictures wurden</source>
        <translation>%1 pictures were</translation>
    </message>
    <message>
        <source>%1 nach „%2“ exportiert.
Sollen die RPG-Maker-Befehle dafür angezeigt werden?</source>
        <translation>%1 exported to “%2”.
Show the RPG Maker commands for them?</translation>
    </message>
    <message>
        <source>Ordner für die Pictures wählen</source>
        <translation>Choose the folder for the pictures</translation>
    </message>
    <message>
        <source>Name der Pictures, ohne Nummer und Endung
(aus „credits“ werden credits01, credits02, ...):</source>
        <translation>Name of the pictures, without number and extension
(“credits” gives credits01, credits02, ...):</translation>
    </message>
    <message>
        <source>Format der Pictures:</source>
        <translation>Format of the pictures:</translation>
    </message>
</context>
<context>
    <name>PictureExportWindow</name>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Dateinamen wählen</source>
        <translation>Choose file name</translation>
    </message>
    <message>
        <source>Bitmap (BMP) (*.bmp)</source>
        <translation>Bitmap (BMP) (*.bmp)</translation>
    </message>
    <message>
        <source>RPG-Maker 2000 - Rollbild - Pic-Export - Block %1</source>
        <translation>RPG-Maker 2000 - Rollbild - Pic export - Block %1</translation>
    </message>
</context>
<context>
    <name>PictureFormatNames</name>
    <message>
        <source>BMP (jede Version)</source>
        <translation>BMP (every version)</translation>
    </message>
    <message>
        <source>PNG, 8 Bit (kleinere Dateien)</source>
        <translation>PNG, 8 bits (smaller files)</translation>
    </message>
</context>
<context>
    <name>PictureSet</name>
    <message>
        <source>Der Bildname ist leer</source>
        <translation>The picture name is empty</translation>
    </message>
    <message>
        <source>Der Bildname „%1“ ist kein gültiger Dateiname: er darf keine Steuerzeichen und keines der Zeichen %2 enthalten</source>
        <translation>The picture name “%1” is not a valid file name: it must hold no control characters and none of the characters %2</translation>
    </message>
</context>
<context>
    <name>PictureSetExport</name>
    <message>
        <source>Im Ordner „%1“ gibt es schon: %2.
Sollen diese Dateien ersetzt werden?</source>
        <translation>The folder “%1” already holds: %2.
Shall these files be replaced?</translation>
    </message>
    <message>
        <source>Pictures werden exportiert...</source>
        <translation>Exporting pictures...</translation>
    </message>
</context>
<context>
    <name>PictureUsage</name>
    <message>
        <source>Gemeinsames Ereignis %1</source>
        <translation>Common event %1</translation>
    </message>
    <message>
        <source>Trupp %1</source>
        <translation>Troop %1</translation>
    </message>
    <message>
        <source>Karte %1, Ereignis %2</source>
        <translation>Map %1, event %2</translation>
    </message>
</context>
<context>
    <name>PngWriter</name>
    <message>
        <source>Das Bild lässt sich nicht als PNG schreiben: %1</source>
        <translation>The picture cannot be written as PNG: %1</translation>
    </message>
    <message>
        <source>zu wenig Speicher</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>die Farbe #%1 fehlt in der Palette</source>
        <translation>the colour #%1 is missing from the palette</translation>
    </message>
    <message>
        <source>%1 Farben passen in keine Palette</source>
        <translation>%1 colours fit into no palette</translation>
    </message>
    <message>
        <source>Block %1 ist nicht %2 x %3 Pixel groß</source>
        <translation>block %1 is not %2 x %3 pixels</translation>
    </message>
    <message>
        <source>Das Bild ist %1 x %2 Pixel groß statt %3 Pixel breit und ein Vielfaches von %4 Pixeln hoch</source>
        <translation>The picture is %1 x %2 pixels instead of %3 pixels wide and a multiple of %4 pixels high</translation>
    </message>
    <message>
        <source>es wäre %1 Zeilen hoch, höchstens %2 gehen</source>
        <translation>it would be %1 rows high, at most %2 are possible</translation>
    </message>
</context>
<context>
    <name>QtUserDialogs</name>
    <message>
        <source>Die Credits wurden geändert. Sollen die Änderungen gespeichert werden?</source>
        <translation>The credits have changed. Shall the changes be saved?</translation>
    </message>
    <message>
        <source>Die Schriften wurden geändert. Sollen sie gespeichert werden?</source>
        <translation>The fonts have changed. Shall they be saved?</translation>
    </message>
</context>
<context>
    <name>RecentFilesMenu</name>
    <message>
        <source>Zuletzt geöffnet</source>
        <translation>Recently opened</translation>
    </message>
</context>
<context>
    <name>ScriptErrorCount</name>
    <message>
        <source>1 Stelle</source>
        <translation>1 place</translation>
    </message>
    <message>
        <source>%1 Stellen</source>
        <translation>%1 places</translation>
    </message>
    <message>
        <source>1 Text zu breit</source>
        <translation>1 text too wide</translation>
    </message>
    <message>
        <source>%1 Texte zu breit</source>
        <translation>%1 texts too wide</translation>
    </message>
    <message>
        <source>Der Abspann enthält Fehler im Script (%1). Trotzdem schreiben?</source>
        <translation>The credits contain script errors (%1). Write anyway?</translation>
    </message>
</context>
<context>
    <name>ScriptPrefix</name>
    <message>
        <source>Fehler im Script!</source>
        <translation>Script error!</translation>
    </message>
</context>
<context>
    <name>ScrollPreviewWindow</name>
    <message>
        <source>RPG-Maker 2000 - Rollbild - Abspann</source>
        <translation>RPG-Maker 2000 - Rollbild - Credits</translation>
    </message>
    <message>
        <source>Von vorn</source>
        <translation>From the start</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Abspielen</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>genau</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>wie im Spiel (16 Bit)</source>
        <translation>as in the game (16 bits)</translation>
    </message>
    <message>
        <source>Das Original-RPG_RT zeigt Farben mit 16 Bit (5 Bit Rot, 6 Bit Grün, 5 Bit Blau); EasyRPG Player zeigt sie genau.</source>
        <translation>The original RPG_RT shows colours with 16 bits (5 bits red, 6 bits green, 5 bits blue); EasyRPG Player shows them exactly.</translation>
    </message>
    <message>
        <source>Farben:</source>
        <translation>Colours:</translation>
    </message>
</context>
<context>
    <name>SetTextCommand</name>
    <message>
        <source>Text ändern</source>
        <translation>Change text</translation>
    </message>
</context>
<context>
    <name>SettingsCommand</name>
    <message>
        <source>Abspann-Einstellungen ändern</source>
        <translation>Change credits settings</translation>
    </message>
</context>
<context>
    <name>TextEntryDialog</name>
    <message>
        <source>Gib den neuen Text ein:</source>
        <translation>Type the new text:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Text ändern</source>
        <translation>Change text</translation>
    </message>
</context>
<context>
    <name>TitleCommand</name>
    <message>
        <source>Titel ändern</source>
        <translation>Change title</translation>
    </message>
</context>
<context>
    <name>UnicodeCreditsFile</name>
    <message>
        <source>Keine gültige Unicode-Credits-Datei: %1</source>
        <translation>Not a valid Unicode credits file: %1</translation>
    </message>
    <message>
        <source>Text %1 ist kein gültiges UTF-8</source>
        <translation>text %1 is not valid UTF-8</translation>
    </message>
    <message>
        <source>die Datei endet vor den Einstellungen</source>
        <translation>the file ends before the settings</translation>
    </message>
    <message>
        <source>Text %1 steht an falscher Stelle</source>
        <translation>text %1 stands in the wrong place</translation>
    </message>
    <message>
        <source>Eintrag vor dem ersten Abschnitt</source>
        <translation>entry before the first section</translation>
    </message>
    <message>
        <source>der Dateikopf fehlt</source>
        <translation>the file header is missing</translation>
    </message>
    <message>
        <source>sie stammt aus einer neueren Version von Abspannwerk</source>
        <translation>it comes from a newer version of Abspannwerk</translation>
    </message>
    <message>
        <source>der letzte Text ist nicht abgeschlossen</source>
        <translation>the last text is not ended</translation>
    </message>
</context>
<context>
    <name>abspannwerk-cli</name>
    <message>
        <source>abspannwerk-cli: %1
Hilfe: abspannwerk-cli --help</source>
        <translation>abspannwerk-cli: %1
Help: abspannwerk-cli --help</translation>
    </message>
</context>
</TS>
