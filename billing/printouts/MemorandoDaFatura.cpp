/*
 * Builds the invoice's two memos as plain lines whose columns are made with blanks, so they line
 * up only in a fixed-pitch font. The sheet builder starts each sheet with the heading, adds one
 * line per bill and closes with either the continuation mark or the totals. Heading, bill line and
 * totals line share one set of column positions, 141 characters wide, and a width changed in one
 * has to be changed in the others. The observations memo is built apart from these, from the
 * notes, payment instructions and messages.
 */
#include "billing/printouts/MemorandoDaFatura.h"

#include "platform/text/NumberFormat.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"

namespace cv::billing {

using shell::EspacosADireita;
using shell::EspacosAEsquerda;
using shell::ValorComEspacos;

QStringList CabecalhoDoMemorando(bool semDestinatario)
{
    // Both headings have the same length: blanks stand in for the recipient's caption, so the
    // columns after it do not move.
    const QString cabecalho = semDestinatario
        ? QStringLiteral("CTRC     ORI/DES  REMETENTE                                                        VOL      PESO  N.F         C/F        VLR N.F        FRETE")
        : QStringLiteral("CTRC     ORI/DES  REMETENTE                   DESTINATÁRIO                         VOL      PESO  N.F         C/F        VLR N.F        FRETE");
    return {cabecalho, LinhaDeHifens()};
}

QString LinhaDeHifens() { return QString(141, QLatin1Char('-')); }

QString LinhaDoConhecimento(const RegistroDaFatura &c, bool semDestinatario)
{
    // Only one note number fits the line; the "+" tells that the bill has two or more.
    const QString marcador = c.numero(QStringLiteral("QtdeNF")) >= 2 ? QStringLiteral("+") : QStringLiteral(" ");
    const QString nota = c.texto(QStringLiteral("NotaFiscal"));
    // Ten characters either way: nine blanks and the mark, or eight of the number, a blank and the
    // mark.
    const QString partesDaNota = nota.isEmpty() ? QString(9, QLatin1Char(' ')) + marcador
                                                : nota.left(8) + QLatin1Char(' ') + marcador;
    const QString destinatario = semDestinatario ? QString(26, QLatin1Char(' '))
                                                 : EspacosADireita(c.texto(QStringLiteral("RazaoSocialDestinatario")).left(26), 26);
    // Kept as variants so that a missing value prints as blanks and not as 0.
    const QVariant volumes = c.valor(QStringLiteral("Volumes"));
    const QVariant peso = c.valor(QStringLiteral("Peso"));
    // Widths in order: 9+3+1+3+2+26+2+26+7+7+10+2+10+2+3+4+11+13 = 141, the length of the hyphen
    // line. left() cuts but does not pad, so a shorter bill or note number pulls the rest of the
    // line to the left.
    const QString linha = c.texto(QStringLiteral("Conhecimento")).left(9) + c.texto(QStringLiteral("SiglaOrigem")).left(3)
        + QLatin1Char('/') + c.texto(QStringLiteral("SiglaDestino")).left(3) + QStringLiteral("  ")
        + EspacosADireita(c.texto(QStringLiteral("RazaoSocialRemetente")).left(26), 26) + QStringLiteral("  ") + destinatario
        + QString(7, QLatin1Char(' ')) + EspacosAEsquerda(volumes.isNull() ? QString() : QString::number(volumes.toLongLong()), 7)
        + EspacosAEsquerda(peso.isNull() ? QString() : text::floatToStr(peso.toDouble()), 10) + QStringLiteral("  ")
        + partesDaNota + QStringLiteral("  ") + c.texto(QStringLiteral("CifFob")).left(3) + QString(4, QLatin1Char(' '))
        + ValorComEspacos(11, 2, c.numero(QStringLiteral("ValorDaNota")))
        + ValorComEspacos(13, 2, c.numero(QStringLiteral("FreteTotal")));
    return linha.left(200);
}

namespace {

// SQL's Sum: no value when no row has one.
std::optional<double> soma(const QList<RegistroDaFatura> &linhas, const char *campo)
{
    // Starts without a value, so a column of nulls stays distinct from one that adds up to 0.
    std::optional<double> total;
    for (const RegistroDaFatura &r : linhas) {
        const QVariant v = r.valor(QLatin1String(campo));
        if (v.isValid() && !v.isNull())
            total = total.value_or(0) + v.toDouble();
    }
    return total;
}

} // namespace

QString LinhaDeTotais(const QList<RegistroDaFatura> &ctrc)
{
    double notas = 0;
    for (const RegistroDaFatura &r : ctrc)
        notas += r.numero(QStringLiteral("QtdeNF"));
    QString linha = QStringLiteral("TOTAIS - CTRC(s) ") + EspacosAEsquerda(QString::number(ctrc.size()), 4) + QStringLiteral(" - NF(s) ")
        + ValorComEspacos(5, 0, notas);
    const auto volumes = soma(ctrc, "Volumes"), peso = soma(ctrc, "Peso"), valorDaNota = soma(ctrc, "ValorDaNota"),
               frete = soma(ctrc, "FreteTotal");
    // One column without a value is enough to drop all four sums.
    if (!volumes || !peso || !valorDaNota || !frete)
        return linha.left(200);
    // The counts take 17+4+9+5 = 35 characters, and 44 blanks lead to 79, where the volumes start
    // in the bill lines. The width 32 is the 21 characters of the note and CIF columns plus the 11
    // of the note's value, so the sums end at 86, 96, 128 and 141 like the columns above.
    linha += QString(44, QLatin1Char(' ')) + EspacosAEsquerda(QString::number(qint64(*volumes)), 7)
        + EspacosAEsquerda(text::floatToStr(*peso), 10) + ValorComEspacos(32, 2, *valorDaNota) + ValorComEspacos(13, 2, *frete);
    return linha.left(200);
}

QList<QStringList> FolhasDoMemorando(const QList<RegistroDaFatura> &ctrc, bool semDestinatario)
{
    QList<QStringList> folhas;
    QStringList folha = CabecalhoDoMemorando(semDestinatario);
    int naFolha = 0;
    for (const RegistroDaFatura &c : ctrc) {
        folha << LinhaDoConhecimento(c, semDestinatario);
        // The sheet is closed as soon as it is full, without looking for a next bill: 42 bills
        // give two sheets, the second with the heading and totals alone. A full sheet has 2+42+2 =
        // 46 lines.
        if (++naFolha == ConhecimentosPorFolha) {
            // 126 blanks and the 15 characters of the mark end at column 141.
            folha << LinhaDeHifens() << QString(126, QLatin1Char(' ')) + QStringLiteral("Continua.......");
            folhas << folha;
            folha = CabecalhoDoMemorando(semDestinatario);
            naFolha = 0;
        }
    }
    // The totals cover the bills of all the sheets, not just the last one.
    if (!ctrc.isEmpty())
        folha << LinhaDeHifens() << LinhaDeTotais(ctrc);
    folhas << folha;
    return folhas;
}

QStringList ObservacoesDaFatura(const DadosDaFatura &dados, const shell::TConfig &sessao)
{
    QStringList linhas;
    // A blank note keeps its line and counts towards the eight.
    for (qsizetype i = 0; i < dados.historico.size() && i < 8; ++i)
        linhas << dados.historico.at(i).texto(QStringLiteral("Observacao")).trimmed();

    const RegistroDaFatura &dup = dados.duplicata();
    QStringList instrucoes;
    if (dup.texto(QStringLiteral("Portador")).trimmed() != QLatin1String("001")) {
        instrucoes = dados.instrucoesDaConta;
    } else {
        for (int i = 1; i <= 5; ++i)
            instrucoes << dup.texto(QStringLiteral("InstrucaoLivre0%1").arg(i));
    }
    // Filled up or cut to exactly five, so the block has a fixed height and blank instructions
    // keep their place in it.
    while (instrucoes.size() < 5)
        instrucoes << QString();
    instrucoes = instrucoes.mid(0, 5);
    bool alguma = false;
    for (const QString &l : instrucoes)
        alguma = alguma || !l.trimmed().isEmpty();
    if (alguma) {
        linhas << QStringLiteral("----------------------------------(*** INSTRUÇÕES DE PAGAMENTO ***)-------------------------------");
        for (const QString &l : instrucoes)
            linhas << l.trimmed();
    }

    const QStringList mensagens{sessao.MensagemFatura1, sessao.MensagemFatura2, sessao.MensagemFatura3};
    bool algumaMensagem = false;
    for (const QString &m : mensagens)
        algumaMensagem = algumaMensagem || !m.trimmed().isEmpty();
    if (algumaMensagem) {
        linhas << QStringLiteral("---------------------------------(*** MENSAGEM AOS NOSSOS CLIENTE ***)----------------------------");
        // Unlike the instructions, blank messages are left out. The memo thus has at most 8+6+4 =
        // 18 lines.
        for (const QString &m : mensagens)
            if (!m.trimmed().isEmpty())
                linhas << m.trimmed();
    }
    return linhas;
}

} // namespace cv::billing
