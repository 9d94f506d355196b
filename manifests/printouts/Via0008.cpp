/*
 * Prints one manifest as fixed-position text on pages of 66 lines, and returns how the print
 * ended. Via0008 first fills a FonteDaVia with the values the layout needs beyond the dataset
 * fields, then hands a callback to the MolduraDoManifesto, which drives the printing. The callback
 * writes the heading, one line for each bill, the totals and the footer, and starts new pages
 * itself as its line counter nears the bottom. The heading and footer are tables of cells resolved
 * against the FonteDaVia, while the rows and totals are written directly. The delivery date of
 * each bill comes from a separate query on the shared ClientDataSet_Geral.
 */
#include "manifests/ConsultasDaImpressao.h"
#include "manifests/printouts/FonteDaVia.h"
#include "manifests/printouts/ImpressaoViagem.h"
#include "manifests/printouts/ViasDeTexto.h"
#include "platform/data/ClientDataSet.h"
#include "shell/Config.h"

namespace cv::manifests::printouts {

using namespace print::layout;

namespace {

// Printed from column 4, the 134 dashes end at column 137, which is also where the values
// right-aligned before 138 end.
const QString kRegua134(134, u'-');

// Lines 1 to 11; the full heading adds the column titles of lines 12 to 14. The page number
// is printed by code (right-aligned).
QList<LayoutItem> cabecalhoDaVia0008(bool completo)
{
    QList<LayoutItem> t{
        cell(1, 4, fld("RazaoSocial")),
        cell(1, 65, "MANIFESTO DE VIAGEM", print::Bold).align(Align::Center),
        cell(1, 104, "PAGINA........:"),
        cell(2, 4, lit("ORIGEM ") + fld("SiglaOrigem")),
        cell(2, 56, lit("DESTINO ") + fld("SiglaDestino")),
        cell(2, 104, "VIAGEM........:"),
        cell(2, 138, fld("NumeroDaViagem")).align(Align::RightEndsBefore),
        cell(3, 4, fld("TipoDeEnderecoOrigemSemBrancos") + " " + trim(fld("EnderecoOrigem")) + "," + trim(fld("NumeroOrigem"))),
        cell(3, 55, fld("TipoDeEnderecoDestinoSemBrancos") + " " + trim(fld("EnderecoDestino")) + "," + trim(fld("NumeroDestino"))),
        cell(3, 104, "EMISSAO.......:"),
        cell(3, 138, first(10, fld("Emissao"))).align(Align::RightEndsBefore),
        cell(4, 4, trim(fld("CidadeOrigem")) + "-" + fld("UfOrigem")),
        cell(4, 56, trim(fld("CidadeDestino")) + "-" + fld("UfDestino")),
        cell(5, 4, trim(fld("FoneOrigem"))),
        cell(5, 56, trim(fld("FoneDestino"))),
        cell(5, 104, "MANIFESTO.....:"),
        cell(5, 138, trim(fld("SiglaOrigem")) + "/" + trim(fld("SiglaDestino")) + "-" + trim(fld("Manifesto"))).align(Align::RightEndsBefore),
        cell(6, 4, kRegua134),
        cell(7, 1, "   MOTORISTA                                           VEICULO/PROPRIETARIO", print::Bold),
        cell(8, 4, fld("Motorista") + " / " + first(32, fld("NomeDoMotorista"))),
        cell(8, 56, lit("CART HABILITACAO:  ") + trim(fld("Cnh"))),
        cell(8, 104, "PLACA VEICULO.:"),
        cell(8, 120, fld("Placa")),
        cell(9, 4, fld("TipoDeEnderecoSemBrancos") + " " + trim(fld("Endereco")) + "," + trim(fld("Numero"))),
        cell(9, 56, lit("VALIDADE .......:  ") + trim(fld("ValidadeDaCnh"))),
        cell(9, 104, "PLACA CAVALO..:"),
        cell(9, 128, fld("SegundaPlaca")).align(Align::RightEndsBefore),
        cell(10, 4, trim(fld("Telefone"))),
        cell(10, 56, lit("TELEFONE........:  ") + trim(fld("Telefone")) + " ou " + trim(fld("Celular"))),
        cell(11, 4, trim(fld("Cidade")) + "-" + fld("Uf")),
        cell(11, 56, lit("PROPRIETARIO....:  ") + first(20, fld("Proprietario")) + " / " + first(32, fld("NomeDoProprietario"))),
    };
    if (completo)
        t << cell(12, 4, kRegua134) << cell(14, 4, kRegua134)
          << cell(13, 4, "REMETENTE           DESTINATARIO        CALCU.ATE      DESTINO        CONHEC  N. FISCAL   VOLS  PESO    CUB      "
                         "VALOR      FRETE  C/F")
          << cell(13, 60, "ENTREGA EM");
    return t;
}

// The footer from r (the last line printed before it).
QList<LayoutItem> rodapeDaVia0008()
{
    // run(n) places a cell n lines below the line given to imprimeTabela, so the footer takes nine
    // lines. The page-break test before the footer counts on those nine; a line added here needs
    // that limit lowered by one.
    return {
        cell(run(1), 4, kRegua134),
        cell(run(2), 4, "Data Saida  : "), cell(run(2), 18, fld("DataSaida")),
        cell(run(2), 30, "Hora Saida  : "), cell(run(2), 45, fld("HoraSaida")),
        cell(run(2), 60, "Arrumador :"), cell(run(2), 72, fld("Arrumador")),
        cell(run(2), 90, "Conferente:"), cell(run(2), 102, fld("Conferente")),
        cell(run(3), 4, "Data Chegada: "), cell(run(3), 18, fld("DataPrevisaoChegada")),
        cell(run(3), 30, "Hora Chegada: "), cell(run(3), 45, fld("HoraPrevisaoChegada")),
        cell(run(4), 4, "Descarga                                                Entregas  :"),
        cell(run(5), 1, lit("   [*** LACRES ***] ") + trim(fld("Lacre")), print::Bold),
        cell(run(6), 1, lit("   [*** OBSERVACOES ***] ") + first(86, fld("PrimeiraObservacao")), print::Bold),
        cell(run(7), 4, "Assinatura do Expedidor:__________________________________________"),
        cell(run(7), 72, "Assinatura do Motorista:__________________________________________"),
        cell(run(8), 36, fld("NomeDoUsuario")),
        cell(run(8), 105, lit("CPF -> ") + fld("Motorista")),
        cell(run(9), 4, kRegua134),
    };
}

// Strips leading white space and keeps trailing blanks, unlike the trim used in the layout. A text
// made of blanks alone becomes empty.
QString semBrancosAEsquerda(const QString &s)
{
    qsizetype i = 0;
    while (i < s.size() && s.at(i).isSpace())
        ++i;
    return s.mid(i);
}

// Runs one query per printed bill on ClientDataSet_Geral, so whatever another caller had open
// there is lost. The dataset is closed before its command text changes, and the result is copied
// to a string before it is closed again. Without a matching row the text is empty.
QString dataDeEntrega(TForm_ImpressaoViagem &f, const QString &filialLancamento, const QString &conhecimento)
{
    data::ClientDataSet &g = *f.ClientDataSet_Geral;
    g.close();
    g.setCommandText(QString::fromUtf8(consulta::DataDeEntregaDoConhecimento));
    g.setParam(QStringLiteral("FilialLancamento"), filialLancamento);
    g.setParam(QStringLiteral("Conhecimento"), conhecimento);
    g.open();
    const QString t = g.isEmpty() ? QString() : g.field(0)->asString();
    g.close();
    return t;
}

} // namespace

ResultadoDaVia Via0008(TForm_ImpressaoViagem &f, bool visualizar, bool comValorDoFrete)
{
    data::ClientDataSet &viagem = *f.ClientDataSet_ViaNovo;
    // cnh holds the bills, one printed line each; it is unrelated to the Cnh field of the heading.
    data::ClientDataSet &cnh = *f.ClientDataSet_ViagemManifestoCtrcNovo;
    FonteDaVia fonte(f);
    fonte.define(QStringLiteral("RazaoSocial"), shell::Config().RazaoSocial);
    fonte.define(QStringLiteral("NomeDoUsuario"), shell::Config().Nome);
    // The heading refers to these three fields by their name plus SemBrancos, so the definitions
    // must exist before the first heading is printed.
    for (const char *n : {"TipoDeEnderecoOrigem", "TipoDeEnderecoDestino", "TipoDeEndereco"})
        fonte.define(QLatin1String(n) + QStringLiteral("SemBrancos"), semBrancosAEsquerda(fonte.text(QLatin1String(n))));
    data::ClientDataSet &obs = *f.ClientDataSet_ViagemObs;
    if (!obs.active())
        obs.open();
    obs.first();
    fonte.define(QStringLiteral("PrimeiraObservacao"), obs.isEmpty() ? QString() : obs.fieldByName(QStringLiteral("Observacao"))->asString());
    const QList<LayoutItem> completo = cabecalhoDaVia0008(true), curto = cabecalhoDaVia0008(false);

    MolduraDoManifesto m({66, 138, true, false, QStringLiteral("Viagem ") + viagem.fieldByName(QStringLiteral("NumeroDaViagem"))->asString()},
                         visualizar);
    return m.imprime(cnh.recordCount(), [&](MolduraDoManifesto &m) {
        // Used for the first page and for each later one. The page number is written separately
        // because it changes per page while the FonteDaVia is filled once.
        auto cabeca = [&](bool inteiro) {
            imprimeTabela(m, fonte, inteiro ? completo : curto);
            m.direitaAntes(1, 138, QString::number(m.pagina()));
        };
        // a block that would pass the last row line goes to a new page under the short heading
        auto cabe = [&](int ultimaLinha) {
            if (ultimaLinha <= 64)
                return true;
            m.novaPagina();
            cabeca(false);
            return false;
        };
        cabeca(true);
        int linha = 15;
        int conhecimentos = 0;
        double tributado = 0, valor = 0, frete = 0, cif = 0, fob = 0;
        const QString dinheiro = QStringLiteral("###,##0.00");
        for (cnh.first(); !cnh.eof(); cnh.next()) {
            if (linha > 64) {
                m.novaPagina();
                cabeca(true);
                linha = 15;
            }
            auto s = [&](const char *n) { return cnh.fieldByName(QLatin1String(n))->asString(); };
            auto d = [&](const char *n) { return cnh.fieldByName(QLatin1String(n))->asFloat(); };
            m.texto(linha, 4, s("NomeDoRemente").left(18));
            m.texto(linha, 24, s("NomeDoDestinatario").left(18));
            m.texto(linha, 44, s("Cidade").left(10));
            m.texto(linha, 55, s("Uf"));
            const QString entrega = dataDeEntrega(f, s("FilialLancamento"), s("Conhecimento"));
            if (!entrega.isEmpty())
                m.texto(linha, 59, entrega);
            m.texto(linha, 74, s("Conhecimento").mid(2, 6));
            m.direitaAntes(linha, 95, s("NotaFiscal"));
            if (cnh.fieldByName(QStringLiteral("QtdeNf"))->asInteger() > 1)
                m.texto(linha, 92, QStringLiteral("+"));
            m.direitaAntes(linha, 98, mascarado(QStringLiteral("#####"), d("Volumes")));
            m.direitaAntes(linha, 104, mascarado(QStringLiteral("######"), d("Peso")));
            const data::Field *cubado = cnh.fieldByName(QStringLiteral("PesoCubado"));
            // The cubed weight wins whenever it is filled in, even when it is the smaller one:
            // weight 120 with cubed weight 80 counts as 80, and with a null or zero cubed weight
            // counts as 120.
            const double taxado = cubado->isNull() || cubado->asFloat() == 0 ? d("Peso") : cubado->asFloat();
            m.direitaAntes(linha, 111, mascarado(QStringLiteral("######"), taxado));
            m.direitaAntes(linha, 122, mascarado(dinheiro, d("ValorDaNota")));
            // The flag governs printing alone. The freight is still summed below, and the totals
            // block tests the flag again.
            if (comValorDoFrete)
                m.direitaAntes(linha, 133, mascarado(dinheiro, d("FreteTotal")));
            m.texto(linha, 135, s("CifFob"));
            tributado += taxado;
            valor += d("ValorDaNota");
            frete += d("FreteTotal");
            // A bill marked neither CIF nor FOB enters the overall freight but neither of these
            // sums, so the two can add up to less than the total.
            if (s("CifFob").trimmed() == QLatin1String("CIF"))
                cif += d("FreteTotal");
            else if (s("CifFob").trimmed() == QLatin1String("FOB"))
                fob += d("FreteTotal");
            ++conhecimentos;
            ++linha;
            m.avancaEspera();
        }
        int r = linha;
        if (!cabe(r + (comValorDoFrete ? 3 : 1)))
            r = 13;
        m.regua(r, 4, 134);
        m.direitaAntes(r + 1, 122, mascarado(dinheiro, valor));
        if (comValorDoFrete) {
            m.texto(r + 1, 4, QStringLiteral("Frete Kilo"));
            // Average freight per charged kilo: 500.00 of freight over 2000 kilos gives 0.25.
            // Without any weight it prints zero instead of dividing by zero.
            m.direitaAntes(r + 1, 24, mascarado(QStringLiteral("#,####0.0000"), tributado == 0 ? 0.0 : frete / tributado));
        }
        m.texto(r + 1, 48, QStringLiteral("TOTAL DE CONHECIMENTOS ->"));
        m.direitaAntes(r + 1, 80, mascarado(QStringLiteral("#####0"), conhecimentos));
        // Volumes and weight come from the dataset's aggregates, whereas the charged weight has to
        // be summed in the loop because of its fallback to the plain weight.
        m.direitaAntes(r + 1, 98, mascarado(QStringLiteral("######"), cnh.aggregateValue(QStringLiteral("VolumesTotal")).toDouble()));
        m.direitaAntes(r + 1, 104, mascarado(QStringLiteral("######"), cnh.aggregateValue(QStringLiteral("PesoTotal")).toDouble()));
        m.direitaAntes(r + 1, 111, mascarado(QStringLiteral("######"), tributado));
        int fim = r + 1;
        if (comValorDoFrete) {
            m.direitaAntes(r + 1, 133, mascarado(dinheiro, frete));
            m.direitaAntes(r + 2, 133, mascarado(dinheiro, cif));
            m.texto(r + 2, 135, QStringLiteral("CIF"));
            m.direitaAntes(r + 3, 133, mascarado(dinheiro, fob));
            m.texto(r + 3, 135, QStringLiteral("FOB"));
            fim = r + 3;
        }
        if (fim > 55) {
            m.novaPagina();
            cabeca(false);
            fim = 12;
        }
        imprimeTabela(m, fonte, rodapeDaVia0008(), fim);
    });
}

} // namespace cv::manifests::printouts
