#include "manifests/ConsultasDaImpressao.h"
#include "manifests/Instalacao.h"
#include "manifests/printouts/CabecalhoRotulado.h"
#include "manifests/printouts/FonteDaVia.h"
#include "manifests/printouts/ImpressaoViagem.h"
#include "manifests/printouts/ViasDeTexto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/IniFile.h"
#include "shell/Config.h"
#include "shell/HostIni.h"

namespace cv::manifests::printouts {

using namespace print::layout;

namespace {

QList<LayoutItem> cabecalhoDoManifestoHP(bool comFrete)
{
    CabecalhoRotulado c;
    c.primeiraLinha = lit("CNPJ ") + trim(fld("CnpjFilial")) + "  ->  " + fld("RazaoSocial");
    c.colunaDoTitulo = 114;
    c.emissao = first(10, fld("Emissao"));
    c.placa = QStringLiteral("PLACA (CAVALO.........:");
    c.segundaPlaca = QStringLiteral("PLACA (CARRETA).......:");
    c.validadeDaCnh = fld("ValidadeDaCnh");
    // The cell depends on TemAntt rather than on the number itself, so a lookup that found a row
    // still prints the label when the number in it is empty.
    c.proprias = {cell(13, 57, lit("ANTT.............: ") + trim(fld("Antt"))).when(!blank(fld("TemAntt")))};
    c.titulos = QStringLiteral("REMETENTE                DESTINATARIO           DESTINO            CTRC      N.FISCAL VOLS    PESO     "
                               "CUB      VALOR            C/F");
    QList<LayoutItem> t = cabecalhoRotulado(c);
    // The shared heading text has no freight column; the copy with values adds its heading above
    // the amounts that end at column 128.
    if (comFrete)
        t << cell(17, 124, "FRETE", print::Bold);
    return t;
}

// The fourth line of the notice: the firm's two toll-free numbers, from Host.Ini [Manifesto].
QString telefonesDoAviso()
{
    const os::IniFile ini(shell::caminhoDoHostIni());
    QStringList t;
    // Blank entries are skipped, so two numbers print as "A OU B", one prints alone, and none
    // gives an empty text.
    for (const char *k : {"TelefoneDoAviso1", "TelefoneDoAviso2"}) {
        const QString n = ini.readString(QStringLiteral("Manifesto"), QLatin1String(k)).trimmed();
        if (!n.isEmpty())
            t << n;
    }
    return t.join(QStringLiteral(" OU "));
}

// The first column of the first row; an empty list when no row.
QVariantList consultaDeUmaColuna(TForm_ImpressaoViagem &f, const char *sql, const QList<std::pair<QString, QString>> &parametros)
{
    // ClientDataSet_Geral is a shared work dataset: whatever it held is closed first, and it is
    // left closed. A caller must not be reading from it when it calls this.
    data::ClientDataSet &g = *f.ClientDataSet_Geral;
    g.close();
    g.setCommandText(QString::fromUtf8(sql));
    for (const auto &[n, v] : parametros)
        g.setParam(n, v);
    g.open();
    QVariantList r;
    // The value is copied into the list before the close, because the field can only be read while
    // the dataset is open. Callers use value(0), which on an empty list gives an invalid QVariant,
    // read as an empty text or as zero.
    if (!g.isEmpty())
        r << g.field(0)->value();
    g.close();
    return r;
}

} // namespace

ResultadoDaVia ImprimeManifestoHP(TForm_ImpressaoViagem &f, bool visualizar, bool comValorDoFrete)
{
    const shell::TConfig &cfg = shell::Config();
    const bool quendora = instalacao::cubadoCaiNoPesoReal(cfg);
    // Net freight matters only when freight is printed, so the copy without values also avoids the
    // lookup made for each bill.
    const bool semIcms = comValorDoFrete && instalacao::freteLiquidoDeIcms(cfg);
    const bool semCifFob = instalacao::semLinhasCifFob(cfg);
    data::ClientDataSet &viagem = *f.ClientDataSet_ViaNovo;
    data::ClientDataSet &manifestos = *f.ClientDataSet_ViaManifestoNovo;
    data::ClientDataSet &cnh = *f.ClientDataSet_ViagemManifestoCtrcNovo;
    data::ClientDataSet &obs = *f.ClientDataSet_ViagemObs;
    FonteDaVia fonte(f);
    fonte.define(QStringLiteral("RazaoSocial"), cfg.RazaoSocial);
    fonte.define(QStringLiteral("CnpjFilial"), cfg.CnpjFilial);
    const QList<LayoutItem> cabecalho = cabecalhoDoManifestoHP(comValorDoFrete), fechamento = fechamentoRotulado(0);
    const QString dinheiro = QStringLiteral("###,##0.00");

    MolduraDoManifesto m({66, 132, true, false, QStringLiteral("Viagem Numero ") + manifestos.fieldByName(QStringLiteral("Manifesto"))->asString()},
                         visualizar);
    // The step count is the number of bills still to print, taken by walking from the current
    // manifest to the end. It relies on cnh holding the bills of whichever manifest is current.
    // The walk leaves the dataset at its end, so it is then put back by position: with recNo 3,
    // first and two calls of next.
    int passos = 0;
    const int atual = manifestos.recNo();
    for (; !manifestos.eof(); manifestos.next())
        passos += cnh.recordCount();
    manifestos.first();
    for (int i = 1; i < atual; ++i)
        manifestos.next();

    return m.imprime(passos, [&](MolduraDoManifesto &m) {
        // Read once for the whole print, so the pages all carry the same time.
        fonte.define(QStringLiteral("DataHoraDaImpressao"), dataHoraDaImpressao(dataHoraDoServidor(f)));
        auto cabeca = [&] {
            const QVariantList antt = consultaDeUmaColuna(f, consulta::AnttDoMotorista,
                                                         {{QStringLiteral("CnpjCpf"), viagem.fieldByName(QStringLiteral("Motorista"))->asString()}});
            // TemAntt separates "no row" from "a row with an empty number", which the header cell
            // tests. Both values are defined again for each header, as is the page number, so this
            // has to run after novaPagina.
            fonte.define(QStringLiteral("TemAntt"), antt.isEmpty() ? QString() : QStringLiteral("S"));
            fonte.define(QStringLiteral("Antt"), antt.value(0).toString());
            fonte.define(QStringLiteral("Pagina"), double(m.pagina()));
            imprimeTabela(m, fonte, cabecalho);
        };
        // The line is taken by value and moves only inside. The heading goes on the given line and
        // the texts on those after it: with 51, the first one is on 52.
        auto observacoes = [&](int linha) {
            m.texto(linha, 1, QStringLiteral("[O B S E R V A C A O]").leftJustified(132, u'-'));
            if (instalacao::avisoDeResponsabilidadeDoMotorista(cfg)) {
                const QString aviso[] = {
                    QString::fromUtf8("Comunicamos a todos os Motoristas que após a assinatura do manifesto de carga, toda mercadoria "
                                      "ficará na responsabilidade do  mesmo,"),
                    QString::fromUtf8("devendo ser entregue no destino em sua totalidade e em perfeitas condições. "),
                    QStringLiteral("VELTRIDA 24 HORAS"), telefonesDoAviso()};
                for (const QString &a : aviso)
                    m.texto(++linha, 1, a, print::Bold);
            }
            if (!obs.active())
                obs.open();
            // Rewinding each time is needed because the same observations are printed again on
            // further pages and for further manifests.
            for (obs.first(); !obs.eof(); obs.next())
                m.texto(++linha, 1, obs.fieldByName(QStringLiteral("Observacao"))->asString().left(80));
        };
        while (!manifestos.eof()) {
            cabeca();
            // The sums are reset per manifest and not per page, so a manifest that runs over
            // several pages still closes with its full amounts.
            double frete = 0, cif = 0, fob = 0, icms = 0;
            int linha = 19;
            cnh.first();
            while (true) {
                for (; !cnh.eof() && linha <= 47; cnh.next(), ++linha) {
                    auto s = [&](const char *n) { return cnh.fieldByName(QLatin1String(n))->asString(); };
                    auto d = [&](const char *n) { return cnh.fieldByName(QLatin1String(n))->asFloat(); };
                    m.texto(linha, 1, s("NomeDoRemente").left(24));
                    m.texto(linha, 26, s("NomeDoDestinatario").left(22));
                    m.texto(linha, 49, s("Cidade").left(15));
                    m.texto(linha, 64, u'-' + s("Uf"));
                    m.texto(linha, 68, s("Conhecimento").trimmed());
                    m.texto(linha, 78, s("NotaFiscal").trimmed());
                    if (cnh.fieldByName(QStringLiteral("QtdeNf"))->asInteger() > 1)
                        m.texto(linha, 86, QStringLiteral("+"));
                    m.direitaEm(linha, 90, s("Volumes"));
                    m.direitaEm(linha, 98, mascarado(QStringLiteral("#####0"), d("Peso")));
                    const double cubado = quendora && d("PesoCubado") == 0 ? d("Peso") : d("PesoCubado");
                    m.direitaEm(linha, 106, mascarado(QStringLiteral("#####0.00"), cubado));
                    m.direitaEm(linha, 117, mascarado(dinheiro, d("ValorDaNota")));
                    double liquido = d("FreteTotal");
                    if (semIcms) {
                        // A bill with no row in this lookup counts as zero tax. For a freight of
                        // 100 with 12 of tax, the line prints 88, and the CIF or FOB sum takes 88
                        // too, while frete keeps 100 and icms takes 12.
                        const double freteIcms =
                            consultaDeUmaColuna(f, consulta::FreteIcmsDoConhecimento,
                                                {{QStringLiteral("FilialLancamento"), s("FilialLancamento")},
                                                 {QStringLiteral("Conhecimento"), s("Conhecimento")}})
                                .value(0)
                                .toDouble();
                        liquido -= freteIcms;
                        icms += freteIcms;
                    }
                    if (comValorDoFrete)
                        m.direitaEm(linha, 128, mascarado(dinheiro, semIcms ? liquido : d("FreteTotal")), semIcms ? 0 : print::Bold);
                    m.texto(linha, 130, s("CifFob"));
                    frete += d("FreteTotal");
                    const QString tipo = s("CifFob");
                    // The text is compared exactly as stored; a bill of another kind enters frete
                    // but neither of these two sums.
                    if (tipo == QLatin1String("CIF"))
                        cif += liquido;
                    else if (tipo == QLatin1String("FOB"))
                        fob += liquido;
                    m.avancaEspera();
                }
                if (cnh.eof())
                    break;
                // a full page: its observations, then the rows go on under a new header
                observacoes(51);
                m.novaPagina();
                cabeca();
                linha = 19;
            }
            const int r = linha, s = r + 1;
            m.regua(r, 1, 132);
            // Counts, volumes, weights and invoice values come from the dataset's own aggregates,
            // while the freight figures use the sums made in the loop above. Both must be read
            // before manifestos moves on.
            auto agregado = [&](const char *n) { return cnh.aggregateValue(QLatin1String(n)).toDouble(); };
            m.texto(s, 1, QStringLiteral("Total de NF(s) ") + formaCurta(agregado("TotalQtdeNf")));
            m.direitaEm(s, 59, QStringLiteral("Total de CTRC(s) ") + mascarado(QStringLiteral("######"), cnh.recordCount()));
            m.direitaEm(s, 90, mascarado(QStringLiteral("########"), agregado("VolumesTotal")));
            m.direitaEm(s, 98, mascarado(QStringLiteral("#####0"), agregado("PesoTotal")));
            if (quendora) {
                m.direitaEm(s, 108, mascarado(QStringLiteral("#####0"), agregado("PesoCubadoTotal") + agregado("PesoTotal")));
                m.direitaEm(s, 119, mascarado(dinheiro, agregado("ValorDaNotaTotal")));
            } else {
                if (agregado("PesoCubadoTotal") == 0)
                    m.texto(s, 103, QStringLiteral("0,00"));
                else
                    m.direitaEm(s, 107, mascarado(QStringLiteral("#####0.00"), agregado("PesoCubadoTotal")));
                m.direitaEm(s, 117, mascarado(dinheiro, agregado("ValorDaNotaTotal")));
            }
            // d is the line where the closing block starts, pushed down by the lines printed under
            // the totals: s + 2 without freight, s + 3 with the freight total alone, s + 4 with
            // CIF and FOB, and s + 7 with net freight, whose last line is s + 5.
            int d = s + 2;
            if (comValorDoFrete) {
                if (semIcms) {
                    // Equals the sum of the net line amounts: 100 gross less 12 of tax gives 88.
                    const double liquido = frete - icms;
                    m.direitaEm(s, 128, mascarado(dinheiro, liquido));
                    const std::pair<double, const char *> linhas[] = {{cif, "CIF"}, {fob, "FOB"}, {icms, "ICM"}};
                    for (int i = 0; i < 3; ++i) {
                        m.direitaEm(s + 1 + i, 128, mascarado(dinheiro, linhas[i].first));
                        m.texto(s + 1 + i, 130, QLatin1String(linhas[i].second));
                    }
                    // a per-kilo amount over no weight prints as zero
                    auto porKilo = [&](double peso) { return peso == 0 ? 0.0 : liquido / peso; };
                    // Both rates divide the net freight, so 880 over 2200 kilos gives 0.4.
                    m.texto(s + 4, 1, QStringLiteral("Frete por Kilo Real...:"));
                    m.direitaEm(s + 4, 32, mascarado(QStringLiteral("###,##0.000"), porKilo(agregado("PesoTotal"))));
                    m.texto(s + 5, 1, QStringLiteral("Frete por Kilo Cubado.:"));
                    m.direitaEm(s + 5, 32, mascarado(QStringLiteral("###,##0.000"), porKilo(agregado("PesoCubadoTotal"))));
                    d = s + 7;
                } else {
                    m.direitaEm(s, 128, mascarado(dinheiro, frete), print::Bold);
                    if (semCifFob) {
                        d = s + 3;
                    } else {
                        m.direitaEm(s + 1, 128, mascarado(dinheiro, cif));
                        m.texto(s + 1, 130, QStringLiteral("CIF"));
                        m.direitaEm(s + 2, 128, mascarado(dinheiro, fob));
                        m.texto(s + 2, 130, QStringLiteral("FOB"));
                        d = s + 4;
                    }
                }
            }
            imprimeTabela(m, fonte, fechamento, d);
            const int dataDaImpressao = d + 10;
            // Moves on only after the totals and the closing block have been printed from the
            // current manifest. The observations below do not read manifestos, and the test at the
            // end of the loop needs the new position.
            manifestos.next();
            if (dataDaImpressao < 66) {
                observacoes(dataDaImpressao + 3);
            } else {
                // no room below a closing block that ends the form: the observations open the next page
                m.novaPagina();
                observacoes(1);
            }
            // Breaking only when another manifest follows avoids a blank last page; the next turn
            // of the loop then writes its header.
            if (!manifestos.eof())
                m.novaPagina();
        }
    });
}

} // namespace cv::manifests::printouts
