<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The game's English texts whose wording follows a number. Written by hand:
     only these entries, each with its singular and plural form. -->
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>BoardDescription</name>
    <message numerus="yes">
        <source>%n rabbit(s)</source>
        <translation>
            <numerusform>%n rabbit</numerusform>
            <numerusform>%n rabbits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skull(s)</source>
        <translation>
            <numerusform>%n skull</numerusform>
            <numerusform>%n skulls</numerusform>
        </translation>
    </message>
</context>
</TS>
