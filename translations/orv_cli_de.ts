<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Options</name>
    <message>
        <source>print ADDRESS&lt;TAB&gt;NAME&lt;TAB&gt;KIND lines after a line that counts them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leave out that first line (with --parsable)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>%1, but %2 cannot be written to standard output: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Try &apos;orv --help&apos; (or &apos;orv help COMMAND&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no option %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes BOOK and QUERY, not %2 argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes BOOK and QUERY, not %2 arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--remove-first-line goes with --parsable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
