/*
 * Groups a batch's rows into payer blocks and draws such blocks on an A4 page document.
 * blocosDoLote serves the batch case; ListaDeConferenciaDeEnderecos takes its blocks from whatever
 * FonteDaConferencia it is given and knows nothing of their origin. The drawing keeps one line
 * cursor, linha, which each block moves on and each new page sets back to 7.
 */
#include "billing/ListaDeConferenciaDeEnderecos.h"

#include "platform/print/Report.h"
#include "shell/Impressao.h"

#include <QColor>
#include <QSet>

namespace cv::billing {

namespace {

// A column absent from the packet reads as an empty text, so callers need no check of their own.
QString campo(const data::DataPacket &p, const data::Row &r, const char *nome)
{
    const int i = p.indexOf(QLatin1String(nome));
    return i >= 0 ? r.value(i).toString() : QString();
}

} // namespace

// Rows must arrive with each Cnpj together: one that returns after another payer opens a second
// block. Address, invoice and issue date are those of the first row of the run.
QList<BlocoDaConferencia> blocosDoLote(const data::DataPacket &m)
{
    QList<BlocoDaConferencia> out;
    // Kept for the whole batch, not per block. An invoice with 2 bills of 100 and 3 instalments
    // comes as 6 rows, yet lists 2 bills and totals 200, not 600.
    QSet<QString> vistos;
    // Looked up once for all rows; a missing column gives -1, which the loop turns into an invalid
    // date or a freight of 0.
    const int iEmissao = m.indexOf(QStringLiteral("Emissao")), iFrete = m.indexOf(QStringLiteral("FreteTotal"));
    for (const data::Row &r : m.rows) {
        const QString cnpj = campo(m, r, "Cnpj");
        // The first row always opens a block, so the out.last() calls further down never meet an
        // empty list.
        if (out.isEmpty() || out.last().cnpj != cnpj) {
            BlocoDaConferencia b;
            b.cnpj = cnpj;
            b.razaoSocial = campo(m, r, "RazaoSocial");
            b.cobTipoDeEndereco = campo(m, r, "CobTipoDeEndereco");
            b.cobEndereco = campo(m, r, "CobEndereco");
            b.cobNumero = campo(m, r, "CobNumero");
            b.cobBairro = campo(m, r, "CobBairro");
            b.cobCidade = campo(m, r, "CobCidade");
            b.cobUf = campo(m, r, "CobUf");
            b.cobCep = campo(m, r, "CobCep");
            b.empresa = campo(m, r, "Empresa");
            b.fatura = campo(m, r, "Fatura");
            b.serieDaFatura = campo(m, r, "SerieDaFatura");
            b.emissao = iEmissao >= 0 ? r.value(iEmissao).toDateTime() : QDateTime();
            out.append(b);
        }
        // the query joins the instalments: a bill comes once per instalment of its invoice
        const QString chave = campo(m, r, "Empresa") + u'|' + campo(m, r, "Fatura") + u'|' + campo(m, r, "SerieDaFatura") + u'|' +
                              campo(m, r, "FilialLancamento") + u'|' + campo(m, r, "Conhecimento");
        // The bars in the key keep its parts apart: without them "1" with "23" and "12" with "3"
        // would pass for the same bill.
        if (vistos.contains(chave))
            continue;
        vistos.insert(chave);
        const double frete = iFrete >= 0 ? r.value(iFrete).toDouble() : 0;
        out.last().conhecimentos.append({campo(m, r, "FilialLancamento"), campo(m, r, "Conhecimento"), frete});
        out.last().total += frete;
    }
    return out;
}

print::PageDocument ListaDeConferenciaDeEnderecos(FonteDaConferencia &fonte, MomentoDaConferencia momento, const QString &lote)
{
    const bool antes = momento == MomentoDaConferencia::AntesDaGeracao;
    print::PageDocument doc;
    doc.setup = print::PageSetup::a4();
    doc.setup.marginsMm = {0, 0, 0, 0};
    doc.setup.title = antes ? QString::fromUtf8("Lote de Faturamento para Conferência de Endereços")
                            : QStringLiteral("Lote de Faturamento ") + lote;
    print::Canvas canvas(doc);
    shell::TImpressao imp;
    imp.DefineSistema(&canvas);
    const QString mascara = QStringLiteral("#,##0.00");

    // Sets every font property it depends on, because the previous page ended in the body font. It
    // leaves Courier New 10 in black, and the blocks rely on that fixed pitch to stand under the
    // padded titles.
    const auto cabecalho = [&] {
        imp.DefineFonte(QStringLiteral("Arial"));
        imp.DefineTamanhoDaFonte(15);
        imp.DefineCorDaFonte(QColor(0, 0, 128));
        if (antes)
            imp.ImprimeNegrito(QString::fromUtf8("LOTE DE FATURAMENTO PARA CONFERÊNCIA DE ENDEREÇOS"), 2, 24);
        else
            imp.ImprimeNegrito(QStringLiteral("LOTE DE FATURAMENTO ") + lote, 2, 45);
        imp.Negrito(false);
        imp.DefineFonte(QStringLiteral("Courier New"));
        imp.DefineTamanhoDaFonte(10);
        imp.DefineCorDaFonte(Qt::black);
        imp.Imprime(antes ? QStringLiteral("CLIENTE                                                           FL/CTRC                 Valor")
                          : QStringLiteral("CLIENTE                         EMP/FATURA/SERIE   EMISSAO        FL/CTRC                 Valor"),
                    4, 2);
        imp.LinhaHorizontal(true, 5, 2, 202);
    };

    cabecalho();
    int linha = 7;
    double geral = 0;
    for (const BlocoDaConferencia &b : fonte.blocos()) {
        // The page changes only between blocks; the bill loop below has no test of its own.
        if (linha > 70) {
            imp.NovaPagina();
            cabecalho();
            linha = 7;
        }
        imp.Imprime(b.cnpj, linha, 2);
        imp.Imprime(b.razaoSocial.left(30), linha + 1, 2);
        QString endereco = b.cobTipoDeEndereco.trimmed().left(10) + u' ' + b.cobEndereco.trimmed() + QStringLiteral(" No ") +
                           b.cobNumero.trimmed();
        if (antes)
            endereco += QStringLiteral(" - ") + b.cobBairro.left(25);
        imp.Imprime(endereco, linha + 2, 2);
        imp.Imprime(b.cobCidade.trimmed() + u'-' + b.cobUf + QStringLiteral(" Cep ") + b.cobCep, linha + 3, 2);
        if (!antes) {
            imp.Imprime(b.empresa + u'/' + b.fatura + u'/' + b.serieDaFatura.trimmed(), linha + 3, 68);
            imp.Imprime(b.emissao.date().toString(QStringLiteral("dd/MM/yyyy")), linha + 3, 107);
        }
        // The first bill shares the city line. A block starting at 7 has its address on 9 and city
        // on 10; two bills take 10 and 11, the rule 12, the total 13 and the closing rule 14, so
        // the next block starts at 16.
        linha += 3;
        for (const ConhecimentoDaConferencia &k : b.conhecimentos) {
            if (antes) {
                imp.Imprime(k.filialLancamento + u'-', linha, 140);
                imp.Imprime(k.conhecimento, linha, 147);
            } else {
                imp.Imprime(k.filialLancamento, linha, 140);
                imp.Imprime(k.conhecimento, linha, 149);
            }
            imp.ImprimeValor(mascara, 10, linha, 180, k.freteTotal);
            ++linha;
        }
        // Adds the total the source gave for the block, not the freights printed above it, so the
        // grand total agrees with the block totals.
        geral += b.total;
        imp.LinhaHorizontal(true, linha, 174, 201);
        imp.ImprimeValor(mascara, 10, linha + 1, 180, b.total);
        imp.LinhaHorizontal(true, linha + 2, 2, 201);
        linha += 4;
    }
    // A source without blocks still yields a page, with the heading and a grand total of zero.
    imp.LinhaHorizontal(true, linha, 174, 201);
    imp.Imprime(QStringLiteral("TOTAL GERAL"), linha + 1, 2);
    imp.ImprimeValor(mascara, 10, linha + 1, 180, geral);
    return doc;
}

} // namespace cv::billing
