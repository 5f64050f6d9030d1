<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
    <name>LanguageMenu</name>
    <message>
        <source>Wie das System</source>
        <translation>As the system</translation>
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
