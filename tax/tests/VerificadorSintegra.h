/*
 * Reads a finished file in one pass and collects the problems it finds as text, without stopping
 * at the first. A line with the right ending and length goes through the order and digit checks,
 * then either gives its declared totals or is counted under its type. The totals are compared with
 * the counts only after the last line, as record 90 comes at the end. A line rejected for its
 * ending or length is not counted, so it can also surface as a difference in the totals.
 */
#pragma once
// A reader of the state tax file of the tests' own, apart from the writer: every line 126
// characters and CR LF, the record types in the file's order, digits where the layout holds
// numbers, and record 90's totals against the lines themselves. Empty: the file is sound.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace cv::tax::testes {

struct ContagemSintegra {
    // Keys have two characters, so 60M, 60A and 60R all add to "60". Records 10, 11 and 90 are
    // left out.
    QMap<QString, int> porTipo;   // "50", "60", "70", "71", ... as record 90 groups them
    int linhas = 0;
};

inline QStringList problemasDoSintegra(const QByteArray &bytes, ContagemSintegra *contagem = nullptr)
{
    QStringList problemas;
    if (!bytes.endsWith("\r\n"))
        problemas << QStringLiteral("o arquivo não termina em CR LF");
    // Splitting at LF leaves the CR on each line, to be checked there, and an empty piece after
    // the last LF, which is dropped. Empty input ends up with no lines and is reported by the
    // checks after the loop.
    QList<QByteArray> linhas = bytes.split('\n');
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    // The order of the blocks; the 60 and 61 families keep their letters in position 3.
    const QStringList ordem = {"10", "11", "50", "51", "53", "54", "55", "60M", "60R", "61", "61R", "70", "71", "74", "75", "90"};
    // Number positions (1-based, inclusive) by record, from the published layout.
    const QMap<QString, std::vector<std::pair<int, int>>> digitos = {
        {"10", {{3, 16}, {98, 123}}},
        {"11", {{37, 41}, {79, 86}, {115, 126}}},
        {"50", {{3, 16}, {31, 38}, {41, 42}, {46, 51}, {57, 125}}},
        {"54", {{3, 18}, {22, 27}, {35, 37}, {52, 126}}},
        {"55", {{3, 16}, {31, 38}, {43, 49}, {70, 96}}},
        {"70", {{3, 16}, {31, 38}, {41, 42}, {46, 51}, {56, 124}}},
        {"71", {{3, 16}, {31, 38}, {41, 42}, {46, 51}, {54, 67}, {82, 91}, {95, 114}}},
        {"74", {{3, 10}, {25, 50}, {52, 65}}},
        {"75", {{3, 18}, {100, 126}}},
        {"90", {{3, 16}, {121, 126}}},
    };
    ContagemSintegra c;
    int posicao = 0, linhas90 = 0;
    QMap<QString, int> declarado;
    // Stays -1 when no 99 entry is found, which can never equal the expected total of at least 3.
    int declarado99 = -1;
    QString linhas90Declaradas;
    for (int i = 0; i < linhas.size(); ++i) {
        QByteArray l = linhas[i];
        const QString onde = QStringLiteral("linha %1").arg(i + 1);
        if (!l.endsWith('\r')) {
            problemas << onde + QStringLiteral(": sem CR");
            continue;
        }
        l.chop(1);
        // The fixed positions read below reach 126, so a line of another length must not go
        // further.
        if (l.size() != 126) {
            problemas << onde + QStringLiteral(": %1 caracteres").arg(l.size());
            continue;
        }
        const QString linha = QString::fromLatin1(l);
        QString tipo = linha.left(2);
        // Position 3 is part of the type in every 60, but in a 61 only when it is "R".
        if (tipo == u"60" || (tipo == u"61" && linha[2] == u'R'))
            tipo = linha.left(3);
        QString posicaoNaOrdem = tipo;
        // These records alternate with the 60M in groups, so they share its place in the order;
        // otherwise a second 60M after a 60A would count as out of order.
        if (tipo == u"60A" || tipo == u"60D" || tipo == u"60I")
            posicaoNaOrdem = QStringLiteral("60M");
        const int p = int(ordem.indexOf(posicaoNaOrdem));
        if (p < 0)
            problemas << onde + QStringLiteral(": tipo %1 desconhecido").arg(tipo);
        else if (p < posicao)
            problemas << onde + QStringLiteral(": tipo %1 fora de ordem").arg(tipo);
        else
            posicao = std::max(posicao, p);
        // A type without an entry in the table gives an empty list and has no digit check.
        for (const auto &[de, ate] : digitos.value(tipo)) {
            for (int k = de; k <= ate; ++k)
                if (!linha[k - 1].isDigit()) {
                    problemas << onde + QStringLiteral(": posição %1 de %2 não é dígito").arg(k).arg(tipo);
                    // One problem per range is enough; a blank field would otherwise be reported
                    // once per position.
                    break;
                }
        }
        if (tipo == u"90") {
            ++linhas90;
            linhas90Declaradas = linha.mid(120, 6);
            // Positions 31 to 120 hold nine entries of ten characters: "7000000002" declares two
            // records of type 70. Blank entries are unused.
            const QString entradas = linha.mid(30, 90);
            for (int k = 0; k + 10 <= entradas.size(); k += 10) {
                const QString e = entradas.mid(k, 10);
                if (e.trimmed().isEmpty())
                    continue;
                if (e.left(2) == u"99")
                    declarado99 = e.mid(2).toInt();
                else
                    declarado[e.left(2)] = e.mid(2).toInt();
            }
        } else if (tipo != u"10" && tipo != u"11") {
            ++c.porTipo[tipo.left(2)];
        }
        ++c.linhas;
    }
    if (linhas90 == 0)
        problemas << QStringLiteral("sem registro 90");
    else if (linhas90Declaradas.toInt() != linhas90)
        problemas << QStringLiteral("registro 90 declara %1 linhas, há %2").arg(linhas90Declaradas).arg(linhas90);
    // Map equality also compares the keys, so a type declared but absent, or present but
    // undeclared, is a difference too.
    if (declarado != c.porTipo)
        problemas << QStringLiteral("totais do registro 90 diferem das linhas");
    // Records 10 and 11 and one record 90 besides the counted ones.
    int contados = 3;
    // Two 70s and three 71s, for example, give 3 + 5 = 8, to be declared as "9900000008".
    for (int n : c.porTipo)
        contados += n;
    if (declarado99 != contados)
        problemas << QStringLiteral("total 99 %1, esperado %2").arg(declarado99).arg(contados);
    // The counts are handed over even when problems were found.
    if (contagem)
        *contagem = c;
    return problemas;
}

}  // namespace cv::tax::testes
