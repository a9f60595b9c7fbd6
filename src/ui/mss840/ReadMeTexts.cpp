// SPDX-License-Identifier: GPL-3.0-or-later
// The three texts of the read-me window, line by line as the user reads them.
#include "ui/mss840/ReadMeTexts.h"

#include <QStringList>

#include <initializer_list>

namespace zensoria {

namespace {
// Supplies three fixed German help texts, each stored as a list of lines and joined into one
// string. Every text function hands its list to this helper on its first call, keeps the result in
// a static of its own and returns that from then on. The texts are plain data: no value in them is
// taken from the program, so a change in behaviour that they describe has to be carried over by
// hand.
QString joinLines(std::initializer_list<const char *> lines)
{
    // Collects the lines in the order of the list; nothing is trimmed or skipped, so leading
    // spaces and empty entries reach the reader as they are written.
    QStringList out;
    // The bytes of the literals are read as UTF-8. The source must therefore be saved and compiled
    // as UTF-8, or the umlauts in the texts come out garbled.
    for (const char *line : lines)
        out << QString::fromUtf8(line);
    // The line break goes between entries and not after the last one. The entries "a", "" and "b"
    // give a, an empty line and b, with two breaks in total. An empty list gives an empty string.
    return out.join(QLatin1Char('\n'));
}

} // namespace

// The user guide, in the order in which a user works: choosing the combination, naming the
// subjects, entering grades, calculating, then saving, loading and the options. Two passages stand
// word for word in beachtenText as well, the one on exchanging Pflichtkurse and Wahlkurse and the
// one on the subjects offered for selection. A change to either belongs in both places.
QString readMeText()
{
    // Built once, on the first call, and protected by the language against two threads doing so at
    // the same time. Each entry is one line on screen, so long sentences are broken by hand across
    // several entries. Mind the comma after every entry: without it the compiler joins two
    // neighbouring literals, and two lines silently become one.
    static const QString text = joinLines({
        "Readme - ZENSORIA",
        "",
        "Hallo und herzlich Willkommen hier in der Readme des Abiturnotenausrechnugsprogrammes",
        "ZENSORIA!",
        "",
        "Mit dem Programm können Sie nicht nur Ihre Noten eingeben, sondern es wird auch direkt die",
        "beste Kombination ausgerechnet.",
        "",
        "___________________________________________________",
        "",
        "Hier die Benutzeranleitung:",
        "",
        "Wenn das Programm gestartet wird sehen Sie auf dem Bildschirm das Blatt Einstellungen.",
        "Hier können Sie Ihre Fächerkombinationsnummer eingeben und dann <Enter> oder auf den",
        "Button Auswählen drücken. Falls Sie diese nicht kennen, haben Sie immer noch die Möglichkeit",
        "diese in einer Tabelle nachzulesen. Diese ersehen Sie, wenn Sie auf \"Nummer herausfinden\"",
        "drücken.",
        "",
        "Wenn Sie die Fächernummer bestätigt haben werden sofort Ihre Kurse (Leistungs- und",
        "Grundkurse) im Programm angezeigt.",
        "Diese sind aber noch in Obergruppen geordnet (Fremdsprache, Naturwissenschaft, etc.) und es",
        "können möglicherweise noch weitere Unterscheidungen gemacht werden.",
        "Diese können Sie dadurch erreichen, in dem Sie auf das entsprechende Edit-Fenster des Faches",
        "einen Rechtsklick wirken und in dem danach auftauchenden Menü das entsprechende Fach",
        "wählen.",
        "",
        "Beachte:",
        " - Es werden nur die möglichen Fächer zum Auswählen angezeigt.",
        "   Das heißt auch, dass man die Fremdsprache im Leistungskurs nicht aus dem gleichen",
        "   Fächern   wählen kann wie im Grundkurs! Gleiches gilt für Religionslehre.",
        " - Bei den Fächern, die schon fest bestimmt sind, wie beispielsweise Deutsch, erscheint kein",
        "   PopupMenue.",
        "",
        "Auf den Blättern Leistungskurse und Grundkurse kann man die Noten eingeben.",
        "Hierbei kann man sie direkt über die Tastatur oder wie oben beschrieben über einen Rechtsklick",
        "eingeben. Dies bleibt Ihnen noch überlassen.",
        "",
        "Weiterhin können Sie auch den abgestuften Leistungskurs neben den Notenfeldern für die",
        "Leistungskurse auswählen und das 4. Prüfungsfach neben den Grundkursnoten.",
        "Diese Felder können auch schon vorausgewählt sein, wenn die Kombination nur eine",
        "Möglichkeit erlaubt, bzw. andere Möglichkeiten werden als nicht anwählbar bestimmt.",
        "",
        "Auf der Seite Abitur Prüfungen können Sie die Note für die 4 Abiturprüfungen und evt. eine",
        "Besondere Lernleistung (BLL) eingeben.",
        "Hierbei wird auch berücksichtigt, ob die BLL hilft oder die Note verschlechtern würde.  Im",
        "letzteren Fall wird sie automatisch aus der Berechnung genommen.",
        "",
        "Die Berechnung führen Sie durch, in dem Sie im Obermenü Datei - Errechnen anwählen. Die",
        "Gesamtpunktzahl wird dann mit der Durchschnittsnote ausgegeben.",
        "Die einzelnen Punkte in den drei verschiedenen Teilen der Gesamtnote",
        "(Leistungskursqualifikation, Grundkursqualifikation und Prüfungsnoten) können Sie unter dem",
        "entsprechenden Blatt ersehen.",
        "",
        "Bei der Grundkursqualifikation wurden die genommen Noten durch die Fette Schrift markiert.",
        "",
        "Beachte:",
        " - Aufgrund der Komplexität des Themas könnte es vorkommen, dass das Programm nicht die",
        "   bestmögliche Kombination herausfindet. Deshalb wird darum gebeten die Daten noch mal zu",
        "   überprüfen. Als Beispiel sei hier gesagt: Das Programm tauscht nicht Pflichtkurse und",
        "   Wahlkurse gegeneinander aus! Dies ist deshalb nicht berücksichtigt, da es manchmal möglich",
        "   und manchmal nicht möglich ist, unabhängig von den Fächern!",
        "",
        "Unter dem Hauptmenü Speichern kann man die Daten, die man schon eingegeben hat,",
        "abspeichern (evt. eingegebener Name oder veränderte Optionen werden nicht mitgespeichert).",
        "Die Daten werden in die Datei gespeichert, die Sie unter \"Adresse zum Speichern\" auf dem Blatt",
        "Einstellungen angegeben haben. Es wird vorher überprüft, ob die Datei schon vorhanden ist und",
        "dann nachgefragt, ob Sie überschrieben werden soll.",
        "Landen können Sie genauso. Sie laden die Datei, welche unter \"Adresse zum Speichern\"",
        "angegeben wurde.",
        "",
        "Unter Optionen kann man Einstellen, wie die Noten zurückgestellt werden sollen (zum Beispiel",
        "beim Auswählen einer anderen Kombination). Diese ist als Standard auf \"Nachfrage\" eingestellt,",
        "d.h. Sie werden bei jeder Möglichkeit gefragt, wie Sie vorgehen wollen. Diese Option können Sie",
        "auch auf \"aus\" stellen, d.h. es werden keine Noten zurückgesetzt oder auf \"ein\", d.h. die Noten",
        "werden ohne weitere Nachfrage zurückgesetzt.",
        "Weiter kann man auch unter Optionen Einstellen, ob eine Nachricht (ShowMessage) bei",
        "Falscheingabe einer Note oder der Kombinationsnummer ausgegeben werden soll oder nicht. Der",
        "Standardwert hierfür ist \"ein\".",
        "",
        "Mit dem Menüpunkt Speichern als HTML ist es Ihnen möglich Ihre Noten als HTML Datei",
        "abzuspeichern, dabei wird wieder auf den Pfad \"Adresse zum Speichern\" gespeichert. Dabei ist",
        "zu beachten, dass diese nicht automatisch die Endung .html hat! Dies sollte noch geändert",
        "werden! Hier wird auch wieder überprüft, ob die Datei schon vorhanden ist.",
        "Zu beachten ist auch, dass aus der HTML Datei die Dateien nicht wieder in das Programm",
        "geladen werden können. Es ist also auch erforderlich, diese noch mal mit Speichern abzusichern.",
    });
    // Returned by value, which is cheap because QString shares its data until one side is changed.
    // A caller that edits its copy leaves the stored text as it was.
    return text;
}

// The feature list. It repeats limits of the program as plain words, such as 1 - 27 for the
// combination number and 0 - 15 for grades, and it names a version in its first line. None of
// these follows the code, so new combinations or another grade range need an edit here too.
QString functionsText()
{
    // The nesting of the list exists only as leading spaces: one before the dash on the first
    // level, four on the second and six on the third. Wrapped lines are indented to the text after
    // the dash, so a new entry should keep these columns to line up with its neighbours.
    static const QString text = joinLines({
        "Hier noch einmal die Funktionen der Version 0.97R im Überblick:",
        "",
        " - Auswahl der Kurse über die Kombinationsnummer",
        " - Tabelle ist abrufbar, in der die Kombinationsnummern aufgelistet sind",
        " - die Fächer (Grund- und Leistungskurse) können weiter konkret angegeben werden (Englisch",
        "   anstatt nur allgemein Fremdsprache). Diese Auswahl wird benutzerfreundlich per Rechtsklick",
        "   angezeigt. Dabei werden nur die möglichen Unterteilungen angezeigt.",
        " - Auswahl des abgestuften Leistungskurses und des mündlichen Prüfungskurses unter",
        "   Berücksichtigung der Möglichkeiten der Fächerkombination",
        "",
        " - Ausrechnen der Leistungskursqualifikation",
        " - Ausrechnen der Grundkursqualifikation mit den optimalen Kursen zum einbringen",
        "    - Die genommenen Kurse werden Fett dargestellt",
        " - Ausrechnen der Prüfungsqualifikation unter Berücksichtigung einer möglichen BLL",
        "    - Ausrechnen ob mit oder ohne BLL bessere Note erreicht wird",
        " - Ausrechnen der Gesamtpunktzahl und der Durchschnittsnote",
        "",
        " - Speichern der Daten",
        " - Laden der Daten",
        " - Speichern der Daten (mit Namenseingabe) als HTML-Seite um so die Noten weiterschicken,",
        "   ausdrucken oder sonst wie weiterverwenden zu können",
        "",
        " - Optionen, welche die Anzeige verschiedener Warnmeldungen regeln um so eine noch",
        "   komfortablere Benutzung zu ermöglichen",
        " - Verhinderung einer Falscheingabe der Noten",
        " - Rechtsklickmenü der Noten für einfache Eingabe",
        "",
        " - einfache Bedienung und Sicherheit durch:",
        "    - Menü",
        "    - \"RechtsklickMenüs\"",
        "    - einzelne \"Blätter\" zur schnellen Navigation",
        "    - Verhinderung von verschiedenen Falscheingaben",
        "      - Kombinationsnummer nur im richtigen Bereich eingebbar (1 - 27)",
        "      - Noten nur im Bereich von 0 - 15",
        "      - Fächer nur über \"RechtsklickMenüs\" änderbar",
        "    - Übersichtliche Darstellung",
        "    - einfaches Design",
        "    - Verhinderung das man nur ein Formblatt und nicht das gesamte Programm schließt",
        "    - ReadMe und Funktionen kann man im Programm selber anschauen",
        "    - bei Speichern überprüfen, ob die Datei schon vorhanden ist und dann nach Nachfrage",
        "      überschreiben oder auch nicht",
        "    - Benutzen von TabStopps wird unterstützt",
    });
    return text;
}

// The short list of cautions, in three sections on calculation, on loading and saving, and on
// choosing subjects. The sections are set apart only by an empty entry and a heading that ends in
// a colon, with no markup.
QString beachtenText()
{
    // A static separate from those of the other two functions, so this text is built only when it
    // is first asked for, whichever of the others has been read before.
    static const QString text = joinLines({
        "!!Grundkursausrechnung !!!! :",
        " - Aufgrund der Komplexität des Themas könnte es vorkommen, dass das Programm nicht die",
        "   bestmögliche Kombination herausfindet. Deshalb wird darum gebeten die Daten noch mal zu",
        "   überprüfen. Als Beispiel sei hier gesagt: Das Programm tauscht nicht Pflichtkurse und",
        "   Wahlkurse gegeneinander aus! Dies ist deshalb nicht berücksichtigt, da es manchmal möglich",
        "   und manchmal nicht möglich ist, unabhängig von den Fächern!",
        "",
        "Laden / Speichern:",
        " - Es können nur Dateien geladen werden, die mit \"Speichern\" und nicht mit \"Speichern als",
        "   HTML\" gespeichert wurden",
        " - Die Optionen und der evt. eingegebene Name werden nicht mitgespeichert!!",
        " - Bei \"Speichern als HTML\" ist bitte die Dateiendung .html oder .htm bei Adresse zum Speichern",
        "   angeben!!",
        "",
        "Fächerauswahl:",
        " - Es werden nur die möglichen Fächer zum Auswählen angezeigt.",
        "   Das heißt auch, dass man die Fremdsprache im Leistungskurs nicht aus dem gleichen",
        "   Fächern   wählen kann wie im Grundkurs! Gleiches gilt für Religionslehre.",
        " - Bei den Fächern, die schon fest bestimmt sind, wie beispielsweise Deutsch, erscheint kein",
        "   PopupMenue.",
    });
    return text;
}

} // namespace zensoria
