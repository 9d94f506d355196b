/*
 * Prints a trip's bills as a 132-column text manifest in which each bill also shows the partner's
 * share of its freight. Via0002 first reads the destination branch's partnership terms, which feed
 * both the page header and the calculation in FreteParceiro. It then walks the bill data set
 * inside the frame's callback, repeating the header on each new page and summing freight and share
 * as it goes. The closing block takes those two sums from the loop, the other totals from the data
 * set's aggregates and the print time from the server.
 */
#include "manifests/printouts/CabecalhoRotulado.h"
#include "manifests/printouts/FonteDaVia.h"
#include "manifests/printouts/ImpressaoViagem.h"
#include "manifests/printouts/ViasDeTexto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "shell/Config.h"

namespace cv::manifests::printouts {

using namespace print::layout;

namespace {

QList<LayoutItem> cabecalhoDaVia0002()
{
    CabecalhoRotulado c;
    c.primeiraLinha = fld("RazaoSocial");
    c.emissao = first(10, fld("Emissao"));
    c.placa = QStringLiteral("PLACA.................:");
    c.segundaPlaca = QStringLiteral("PLACA CAVALO..........:");
    c.validadeDaCnh = trim(fld("ValidadeDaCnh"));
    // The four partnership fields are the ones leParceria defines in the source, so it has to run
    // before this header is printed.
    c.proprias = {cell(14, 57, lit("(%) PARCERIA.....: ") + fld("PercentualParceria") + "% DO FRETE TOTAL OU FRETE MINIMO DE R$ " +
                                   fld("ValorMinimoParceria")),
                  cell(15, 57, lit("(KGS) NF ACIMA DE: ") + fld("NfKgsAcima") + "KG(s). - VALOR POR KILO, R$ " + fld("ValorPorKilo"))};
    // The headings stand over the columns that the row loop in Via0002 writes to, so moving a
    // column means changing both.
    c.titulos = QStringLiteral("REMETENTE                DESTINATARIO           DESTINO       CONHECIMENTO   N.FISCAL  VOLS     PESO   "
                               "     VALOR     FRETE   F.PARC");
    return cabecalhoRotulado(c);
}

// The footer from R, the line after the last row (totals printed by code before it): the
// closing block four lines down, the driver's name under his signature.
QList<LayoutItem> rodapeDaVia0002() { return fechamentoRotulado(4) << cell(run(12), 106, fld("NomeDoMotorista")); }

// A partnership number as printed: its shortest form, "0" when empty.
QString numeroDaParceria(const data::Field *f) { return !f || f->isNull() ? QStringLiteral("0") : formaCurta(f->asFloat()); }

// Looks up the branch named by FilialDestino and delivers its terms twice: as text in the source
// for the header, and as numbers for FreteParceiro. With no matching row, or with null fields, the
// header shows "0" and the amounts are zero.
TermosDeParceria leParceria(TForm_ImpressaoViagem &f, FonteDaVia &fonte)
{
    data::ClientDataSet &p = *f.ClientDataSet_PercentualDeParceiros;
    p.close();
    p.setCommandText(QStringLiteral("Select PercentualParceria,ValorMinimoParceria,NfKgsAcima,ValorPorKilo from Filial where Filial=:P0"));
    p.setParam(QStringLiteral("P0"), f.ClientDataSet_ViaManifestoNovo->fieldByName(QStringLiteral("FilialDestino"))->asString());
    p.open();
    TermosDeParceria t;
    const bool tem = !p.isEmpty();
    auto campo = [&](const char *n) { return tem ? p.findField(QLatin1String(n)) : nullptr; };
    for (const char *n : {"PercentualParceria", "ValorMinimoParceria", "NfKgsAcima", "ValorPorKilo"})
        fonte.define(QLatin1String(n), numeroDaParceria(campo(n)));
    auto valor = [&](const char *n) { const data::Field *c = campo(n); return c && !c->isNull() ? c->asFloat() : 0.0; };
    t.percentual = valor("PercentualParceria");
    t.minimo = valor("ValorMinimoParceria");
    t.valorPorKilo = valor("ValorPorKilo");
    // An empty limit stays unset instead of becoming 0, although the header prints "0" for both.
    // Unset means the percentage rule for every weight, while a real 0 sends any positive weight
    // to the price per kilo.
    if (const data::Field *k = campo("NfKgsAcima"); k && !k->isNull())
        t.nfKgsAcima = k->asFloat();
    return t;
}

} // namespace

double FreteParceiro(const TermosDeParceria &t, double freteTotal, double peso)
{
    // The limit itself still falls under the percentage rule. With 30%, a minimum of 50 and a
    // limit of 100 kg, a freight of 120 at 100 kg gives 36, raised to 50. At 150 kg and 0.40 per
    // kilo the result is 60, and the minimum plays no part.
    if (!t.nfKgsAcima || *t.nfKgsAcima >= peso)
        return std::max(freteTotal / 100.0 * t.percentual, t.minimo);
    return peso * t.valorPorKilo;
}

QDateTime dataHoraDoServidor(TForm_ImpressaoViagem &f)
{
    auto *b = dynamic_cast<remote::ConnectionBroker *>(f.ClientDataSet_Geral->remoteServer());
    // A data set tied to another kind of remote server gives an invalid date and time instead of
    // an error.
    return b ? b->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime() : QDateTime();
}

QString dataHoraDaImpressao(const QDateTime &agora)
{
    return text::dateToStr(agora.date()) + u' ' + agora.time().toString(QStringLiteral("HH:mm:ss"));
}

ResultadoDaVia Via0002(TForm_ImpressaoViagem &f, bool visualizar)
{
    data::ClientDataSet &viagem = *f.ClientDataSet_ViaNovo;
    data::ClientDataSet &cnh = *f.ClientDataSet_ViagemManifestoCtrcNovo;
    FonteDaVia fonte(f);
    fonte.define(QStringLiteral("RazaoSocial"), shell::Config().RazaoSocial);
    const TermosDeParceria termos = leParceria(f, fonte);
    const QList<LayoutItem> cabecalho = cabecalhoDaVia0002();
    MolduraDoManifesto m({66, 132, false, true, QStringLiteral("Viagem ") + viagem.fieldByName(QStringLiteral("NumeroDaViagem"))->asString()},
                         visualizar);
    return m.imprime(cnh.recordCount(), [&](MolduraDoManifesto &m) {
        auto cabeca = [&] {
            // The page number changes with novaPagina, so it is defined again before each header.
            fonte.define(QStringLiteral("Pagina"), double(m.pagina()));
            imprimeTabela(m, fonte, cabecalho);
        };
        cabeca();
        int linha = 19;
        int conhecimentos = 0;
        double frete = 0, freteDoParceiro = 0;
        for (cnh.first(); !cnh.eof(); cnh.next()) {
            if (linha > 60) {
                m.novaPagina();
                cabeca();
                linha = 19;
            }
            auto s = [&](const char *n) { return cnh.fieldByName(QLatin1String(n))->asString(); };
            auto d = [&](const char *n) { return cnh.fieldByName(QLatin1String(n))->asFloat(); };
            // The cuts keep neighbouring columns apart: 24 characters end at column 24, before the
            // 26 where the next name starts, and the city's 9 end at 57, right before the dash.
            m.texto(linha, 1, s("NomeDoRemente").left(24));
            m.texto(linha, 26, s("NomeDoDestinatario").left(22));
            m.texto(linha, 49, s("Cidade").left(9));
            m.texto(linha, 58, u'-' + s("Uf"));
            m.texto(linha, 63, s("Conhecimento"));
            m.texto(linha, 78, s("NotaFiscal").trimmed());
            // The row shows one invoice number, and the plus sign tells the reader that the bill
            // has more.
            if (cnh.fieldByName(QStringLiteral("QtdeNf"))->asInteger() > 1)
                m.texto(linha, 86, QStringLiteral("+"));
            m.direitaAntes(linha, 92, s("Volumes"));
            m.direitaAntes(linha, 101, mascarado(QStringLiteral("#####0.00"), d("Peso")));
            m.direitaAntes(linha, 114, mascarado(QStringLiteral("###,##0.00"), d("ValorDaNota")));
            m.direitaAntes(linha, 124, mascarado(QStringLiteral("###,##0.00"), d("FreteTotal")));
            // The minimum applies to each bill, so the partner total is the sum of these shares
            // and can exceed the percentage of the total freight.
            const double parceiro = FreteParceiro(termos, d("FreteTotal"), d("Peso"));
            m.direitaAntes(linha, 133, mascarado(QStringLiteral("###,##0.00"), parceiro));
            frete += d("FreteTotal");
            freteDoParceiro += parceiro;
            ++conhecimentos;
            ++linha;
            m.avancaEspera();
        }
        // the 15-line block moves whole to a new page when it would pass the form's end
        if (linha + 14 > 66) {
            m.novaPagina();
            cabeca();
            linha = 19;
        }
        const int r = linha;
        m.regua(r, 1, 132);
        m.direitaAntes(r + 1, 60, QStringLiteral("Total de CTRC(s) ") + mascarado(QStringLiteral("######"), conhecimentos));
        // Both freight totals come from the loop's own sums and are printed before the aggregates,
        // so a missing aggregate cannot suppress them.
        m.direitaAntes(r + 1, 124, mascarado(QStringLiteral("###,##0.00"), frete));
        m.direitaAntes(r + 1, 133, mascarado(QStringLiteral("###,##0.00"), freteDoParceiro));
        // the aggregate totals stop at the first one that has no value
        struct Total {
            const char *agregado;
            std::function<void(double)> imprime;
        };
        const Total totais[] = {
            {"TotalQtdeNf", [&](double v) { m.texto(r + 1, 1, QStringLiteral("Total de NF(s) ") + formaCurta(v)); }},
            {"VolumesTotal", [&](double v) { m.direitaAntes(r + 1, 92, mascarado(QStringLiteral("########"), v)); }},
            {"PesoTotal", [&](double v) { m.direitaAntes(r + 1, 101, mascarado(QStringLiteral("#####0.00"), v)); }},
            {"ValorDaNotaTotal", [&](double v) { m.direitaAntes(r + 1, 114, mascarado(QStringLiteral("###,##0.00"), v)); }},
        };
        for (const Total &t : totais) {
            // A null leaves ok false, just as a value that is not a number does, and either ends
            // the loop. The order of the table therefore matters: without VolumesTotal, the weight
            // and invoice value totals are left out too.
            const QVariant v = cnh.aggregateValue(QLatin1String(t.agregado));
            bool ok = false;
            const double n = v.isNull() ? 0 : v.toDouble(&ok);
            if (!ok)
                break;
            t.imprime(n);
        }
        // The footer reads this field, so it is defined first. An exception from the server call
        // would leave through imprime, which drops the pages already composed.
        fonte.define(QStringLiteral("DataHoraDaImpressao"), dataHoraDaImpressao(dataHoraDoServidor(f)));
        // Passing r makes the footer's lines relative to the rule, so the block follows the last
        // row wherever it ends.
        imprimeTabela(m, fonte, rodapeDaVia0002(), r);
    });
}

} // namespace cv::manifests::printouts
