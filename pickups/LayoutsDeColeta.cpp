/*
 * Holds the text layouts of the pickup order as tables of positioned cells and line lists, and
 * answers the questions those tables ask while they print. A table is built on first use and kept
 * for the life of the program, so it holds no order data: its texts and conditions read the loaded
 * order, the session record, named predicates and named look-ups at print time.
 * layoutDeTextoParaImpressao turns a code into a callable for the dispatcher, which passes the
 * table and the form to imprimeLayoutDeTexto. preparaFonteDaColeta has to register the predicates
 * and look-ups on the source before a table is printed, under the same names the tables use. The
 * look-ups share the form's general dataset and run only when a cell asks for them.
 */
#include "pickups/LayoutsDeColeta.h"

#include "pickups/Col.h"
#include "pickups/Consultas.h"
#include "pickups/Instalacao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/DataSetLayoutSource.h"
#include "platform/print/TextLayout.h"
#include "platform/remote/ConnectionBroker.h"
#include "shell/Config.h"

#include <QHash>
#include <QRegularExpression>
#include <memory>
#include <optional>

namespace cv::pickups {

using namespace cv::print::layout;
using cv::print::Bold;
using cv::print::Cpi17;
using cv::print::Expanded;
using cv::print::LinesPerInch;
using cv::print::Pitch;
using cv::print::PrinterModel;

namespace {

// These names tie the tables to the lists of the print source by their spelling alone. A name
// changed here but not where the list is registered still compiles, and shows only when a layout
// prints.
const QString ObsCol = QStringLiteral("SQLDataSet_ColetaObservacao");
const QString EnderecoCol = QStringLiteral("SQLDataSet_ClienteColetaImp");
const QString CubagemCol = QStringLiteral("SQLDataSet_ColetaImpCubagem");
// Style flags joined by bitwise or, kept as one constant because the titles and sector lines ask
// for both at once.
constexpr int BoldExpanded = Bold | Expanded;

// Returns a reference to the one stored name, so the reader and the setter further down work on
// the same string without a separate global that would need initialising at start-up.
QString &segundaFirmaDefinida()
{
    // The environment is read once, on the first call from either side. A setter called first
    // still triggers that read and then overwrites it; later changes of the variable are not seen.
    // With the variable unset the name is an empty string.
    static QString razao = qEnvironmentVariable("CARROVELOX_RAZAO_SOCIAL_SEGUNDA_FIRMA");
    return razao;
}

// A field of the session record.
Text cfgColeta(QString shell::TConfig::*campo)
{
    // The member pointer is captured, not the value. The tables are built once and kept, so a
    // value taken here would freeze the branch data of the first print; read inside the function,
    // it follows the session record at each print.
    return Text([campo](const LayoutContext &) { return shell::Config().*campo; });
}

// Trimmed variant for fields joined with others in one line, where stored padding would open gaps.
// The read is as late as in cfgColeta.
Text tcfgColeta(QString shell::TConfig::*campo) { return trim(cfgColeta(campo)); }

// Type of street, street and number, each trimmed, joined by single blanks.
Text enderecoColeta(const Text &tipo, const Text &rua, const Text &numero, const QString &antesDoNumero = QStringLiteral(" "))
{
    // The separators are added whatever the parts contain. "RUA", "DAS FLORES " and "120" give
    // "RUA DAS FLORES 120", and with ", " before the number "RUA DAS FLORES, 120"; an empty type
    // leaves its blank at the start, as the joined text is not trimmed again.
    return trim(tipo) + " " + trim(rua) + antesDoNumero + trim(numero);
}

// Builds the three field names from one suffix: "Rem" reads TipoDeEnderecoRem, EnderecoRem and
// NumeroRem. A new suffix therefore needs all three fields in the order's dataset. The tables use
// "Rem", "Remetente", "Des" and "Ccol".
Text enderecoDe(const QString &sufixo, const QString &antesDoNumero = QStringLiteral(" "))
{
    return enderecoColeta(fld("TipoDeEndereco" + sufixo), fld("Endereco" + sufixo), fld("Numero" + sufixo), antesDoNumero);
}

// Reads row 0 only, so further pickup addresses of the sender do not print. The address, district
// and city cells pair it with temEnderecoDeColeta and a fallback to the order's own fields; the
// REF line of 0001 reads it without that condition.
Text enderecoDeColetaDoRemetente(const QString &campo) { return rowField(EnderecoCol, 0, campo); }

// Fills up to the wanted width after an optional heading: regua(93, "- OBS ") is 6 characters of
// heading and 87 dashes. A heading as long as the width or longer gets no dashes and is not cut.
QString regua(int largura, const QString &inicio = {}) { return inicio + QString(largura - inicio.size(), u'-'); }

// A vertical bar on each line of the ranges.
QList<LayoutItem> barrasColeta(int coluna, std::initializer_list<std::pair<int, int>> faixas)
{
    // Both ends of a range are included, so {3, 7} gives five bars. Callers leave the lines of the
    // horizontal rules out of their ranges, otherwise a bar would land in the middle of the
    // dashes.
    QList<LayoutItem> out;
    for (const auto &[de, ate] : faixas)
        for (int l = de; l <= ate; ++l)
            out << cell(l, coluna, "|");
    return out;
}

// Common page settings, which a layout may still change on the returned copy. At 6 lines per inch,
// 33 lines are 5.5 inches of paper, 36 are 6 and 66 are 11, so the line count has to agree with
// the form in the printer. The title is a Text as well and takes the number of the order being
// printed.
LayoutPage paginaColeta(int linhas, int colunas, Pitch pitch = Pitch::S12cpp, int zoom = 98)
{
    LayoutPage p;
    p.lines = linhas;
    p.columns = colunas;
    p.lpi = LinesPerInch::Seis;
    p.pitch = pitch;
    p.printer = PrinterModel::Epson;
    p.zoom = zoom;
    p.title = lit("COLETA NR: ") + fld("Coleta");
    return p;
}

// The sender's address of 0001 and 0007: the sender's first pickup address when it has one.
Cond temEnderecoDeColeta() { return hasRows(EnderecoCol); }
// One field decides for the whole block: with a null TipoDeEnderecoCcol the address, district and
// city all come from the Des fields. The cells come in pairs at the same position with this
// condition and its negation, so exactly one of each pair prints and the two sources never mix.
Cond usaEnderecoCcol() { return !isNull("TipoDeEnderecoCcol"); }

// The sector line of 0001: the sector of the pickup place's CEP, else the branch serving the
// sender's city, else the not-found text (left empty at one installation).
void setorDaColeta0001(LayoutContext &c)
{
    // The look-ups run in order of preference, and the second is asked only when the first has no
    // row, which saves a query for most known CEPs. An empty list means no row was found.
    const QStringList setor = c.source.lookup(QStringLiteral("setorPorCep"));
    QString texto;
    if (!setor.isEmpty()) {
        // A row of "12" and "CENTRO" prints "SETOR 12-CENTRO". value() gives an empty string for a
        // column the row lacks, where indexing would be invalid.
        texto = "SETOR " + setor.value(0).trimmed() + "-" + setor.value(1).trimmed();
    } else {
        // Reached only without a sector. Its row is used by position too, code first and name
        // second, so the column order of the query is part of this format.
        const QStringList filial = c.source.lookup(QStringLiteral("filialDaCidade"));
        if (!filial.isEmpty())
            texto = "SETOR " + filial.value(0).trimmed() + "-" + filial.value(1).trimmed();
        else if (!c.source.predicate(QStringLiteral("semSetorNaoLocalizado")))
            texto = QStringLiteral("SETOR NAO LOCALIZADO");
    }
    if (!texto.isEmpty())
        c.job.print(30, 65, texto, BoldExpanded);
}

// The sector line of 0007: group and district of the order's sector.
void setorDaColeta0007(LayoutContext &c)
{
    // Both look-ups run whenever 0007 prints, each from the order's ChaveDoSetor, and either may
    // come back empty. value(0) of an empty list is an empty string, so a missing district needs
    // no separate test.
    const QStringList grupo = c.source.lookup(QStringLiteral("grupoDoSetor"));
    QString texto = c.source.lookup(QStringLiteral("bairroDoSetor")).value(0).trimmed();
    // Group "SUL" and district "CENTRO" become "SUL - CENTRO"; without a group row the district
    // stands alone.
    if (!grupo.isEmpty())
        texto = grupo.value(0).trimmed() + " - " + texto;
    // The not-found text prints when there is neither a group row nor a district. A group row by
    // itself is enough to avoid it, because the joined text then holds at least the dash. Unlike
    // 0001, no predicate suppresses the message here.
    if (!texto.trimmed().isEmpty())
        c.job.print(31, 35, "SETOR " + texto.trimmed(), Bold);
    else
        c.job.print(31, 35, QStringLiteral("SETOR NAO LOCALIZADO"), BoldExpanded);
}

// 0008 and 0009: the branch's address, contacts and registration in 17 cpi from line 7.
QList<LayoutItem> cabecalhoDaFilialColeta(Cond quando = {})
{
    using T = shell::TConfig;
    // The lines are set in 17 cpi so that a full address fits on one line of a 12 cpi page. 0008
    // takes the block without a condition, 0009 passes the predicate of the form that already
    // carries a header.
    QList<LayoutItem> out{
        cell(7, 16, "End.: " + tcfgColeta(&T::TipoDeEndereco) + " " + tcfgColeta(&T::Endereco) + ", " + tcfgColeta(&T::Numero) +
                        " - Bairro: " + tcfgColeta(&T::Bairro), Cpi17),
        cell(8, 16, "Cid.: " + tcfgColeta(&T::Cidade) + " - " + "UF: " + cfgColeta(&T::Uf) + " - " + "Cep: " + tcfgColeta(&T::Cep) +
                        " - " + "Fone: " + tcfgColeta(&T::Fone), Cpi17),
        cell(9, 16, "Cnpj: " + tcfgColeta(&T::CnpjFilial) + " - " + "I.E.: " + tcfgColeta(&T::Inscricao), Cpi17),
        cell(10, 16, "E-mail: " + tcfgColeta(&T::EMail) + " - " + "Site: " + cfgColeta(&T::Site), Cpi17),
    };
    // One condition is put on every cell, so the block prints or disappears as a whole. std::get
    // needs each item to be a Cell: adding a Lines or custom item to this list would make it throw
    // while the layout is being built.
    for (LayoutItem &i : out)
        std::get<Cell>(i).when(quando);
    return out;
}

using T = shell::TConfig;

// Blank paper, labels printed. Line 3: the company's legal name, or the second firm's at the
// installation of two firms (a setting).
const TextLayout &layout0001()
{
    // The lambda runs once, on the first request for this layout, and the static keeps the result,
    // which lets callers hold its address. Everything that varies from order to order or between
    // installations must stay a Text, a Cond or a named predicate; a plain value computed here
    // would be reused for all later orders.
    static const TextLayout l = [] {
        LayoutPage p = paginaColeta(33, 93);
        // Epson unless the predicate holds, in which case the page goes out in graphics mode. The
        // string has to match a name registered in preparaFonteDaColeta.
        p.printer = {PrinterModel::Epson, {{"coletaEmModoGrafico", PrinterModel::Grafico}}};
        // One copy by default and two when the predicate holds, decided at print time like the
        // printer.
        p.copies = {1, {{"coletaEmDuasVias", 2}}};
        const Text cnpjDes = fld("CnpjDestinatario");
        QList<LayoutItem> itens{
            cell(1, 1, "ORDEM DE COLETA", BoldExpanded),
            cell(1, 59, "NR: " + fld("Coleta"), BoldExpanded),
            cell(2, 1, regua(93)), cell(8, 1, regua(93)), cell(16, 1, regua(93)),
            cell(3, 1, cfgColeta(&T::RazaoSocial), Bold).when(named("razaoSocialDaEmpresa")),
            cell(3, 1, Text([](const LayoutContext &) { return razaoSocialDaSegundaFirma(); })).when(named("razaoSocialDaSegundaFirma")),
            cell(4, 1, tcfgColeta(&T::TipoDeEndereco) + " " + tcfgColeta(&T::Endereco) + " " + tcfgColeta(&T::Numero)),
            cell(5, 1, tcfgColeta(&T::Cidade) + " " + tcfgColeta(&T::Uf)),
            cell(5, 71, "SOL " + fld("PedidoDataHora")),
            cell(6, 1, tcfgColeta(&T::CnpjFilial)),
            cell(6, 71, "IMP " + fld("DataHoraImpressao")),
            cell(7, 1, "Fone: " + tcfgColeta(&T::Fone)),
            cell(7, 38, "ATENDIDO POR: " + trim(fld("Usuario"))),
            cell(9, 1, "Solicitante    : " + fld("CnpjRemetente")),
            cell(10, 1, "Razao Social   : " + fld("RazaoSocialRem")),
            cell(10, 71, "COLETAR EM: " + fld("DataParaColeta")),
            cell(11, 1, "Endereco       : " + enderecoColeta(enderecoDeColetaDoRemetente("TipoDeEndereco"), enderecoDeColetaDoRemetente("Endereco"),
                                                              enderecoDeColetaDoRemetente("Numero"))).when(temEnderecoDeColeta()),
            cell(11, 1, "Endereco       : " + enderecoDe("Rem")).when(!temEnderecoDeColeta()),
            cell(11, 71, "DAS       : " + fld("RetirarDas") + " hrs"),
            cell(12, 1, "Bairro         : " + trim(enderecoDeColetaDoRemetente("Bairro"))).when(temEnderecoDeColeta()),
            cell(12, 1, "Bairro         : " + trim(fld("BairroRem"))).when(!temEnderecoDeColeta()),
            cell(12, 71, "ATE       : " + fld("RetirarAte") + " hrs"),
            cell(13, 1, "Cidade         : " + trim(enderecoDeColetaDoRemetente("Cidade") + " " + enderecoDeColetaDoRemetente("Uf")))
                .when(temEnderecoDeColeta()),
            cell(13, 1, "Cidade         : " + trim(fld("CidadeRem") + " " + fld("UfRem"))).when(!temEnderecoDeColeta()),
            cell(14, 1, "Contato        : " + trim(fld("Pessoa"))),
            cell(14, 79, "ALMOCO"),
            cell(15, 1, "Fone           : " + fld("TelefoneRemetente")),
            cell(15, 73, fld("Almoco") + " hrs"),
            cell(17, 1, "Destinatario   : " + cnpjDes),
            cell(17, 72, "MODALIDADE"),
            cell(18, 1, "Razao Social   : " + fld("RazaoSocialDes")),
            cell(19, 1, "Endereco       : " + enderecoDe("Ccol")).when(usaEnderecoCcol()),
            cell(19, 1, "Endereco       : " + enderecoDe("Des")).when(!usaEnderecoCcol()),
            cell(19, 72, "(   ) CIF-Rem"),
            cell(19, 74, "X").when(equals(fld("CifFob"), "CIF")),
            cell(20, 1, "Bairro         : " + trim(fld("BairroCcol"))).when(usaEnderecoCcol()),
            cell(20, 1, "Bairro         : " + trim(fld("BairroDes"))).when(!usaEnderecoCcol()),
            cell(21, 1, "Cidade         : " + trim(fld("CidadeCcol")) + " " + fld("UfCcol")).when(usaEnderecoCcol()),
            cell(21, 1, "Cidade         : " + trim(fld("CidadeDes")) + " " + fld("UfDes")).when(!usaEnderecoCcol()),
            cell(21, 18, trim(fld("Cidade")) + " " + fld("Uf")).when(blank(cnpjDes)),
            cell(21, 72, "(   ) FOB-Des"),
            cell(21, 74, "X").when(!equals(fld("CifFob"), "CIF")),
            cell(22, 1, "Fone           : " + fld("ContatoDes")).when(usaEnderecoCcol()),
            cell(23, 1, regua(93, QStringLiteral("- MEDIDAS (CUBAGEM) "))),
            // eight at most: two per line, each 35 wide ending in the box's edge
            Grid{.list = CubagemCol,
                 .item = masked("0000", numCol("Quantidade")) + " vol(s) med " + masked("0.000", numCol("Altura")) + "x" +
                         masked("0.000", numCol("Largura")) + "x" + masked("0.000", numCol("Comprimento")) + " |",
                 .firstLine = 24, .lastLine = 27, .column = 1, .perLine = 2, .step = 35},
            cell(24, 72, "N.FISCAL:"),
            cell(24, 82, first(8, fld("NotaFiscal"))),
            cell(25, 72, "VOLUMES :"),
            cell(25, 85, masked("######", num("Volumes"))),
            cell(26, 72, "PESO    :"),
            cell(26, 85, masked("######", num("Peso"))),
            cell(27, 72, "PESO M3 :"),
            cell(27, 85, masked("#0.000", num("PesoCubado"))),
            cell(28, 1, "REF: " + first(40, enderecoDeColetaDoRemetente("ColetaComplemento"))),
            cell(28, 72, "ESPECIE :"),
            cell(28, 82, first(8, fld("Especie"))),
            cell(29, 1, regua(93, QStringLiteral("- OBS "))),
        };
        itens = itens + barrasColeta(70, {{3, 7}, {9, 15}, {17, 22}, {24, 28}});
        // The sector is a custom item because its text depends on a chain of look-ups that a
        // single cell can't express. The condition keeps the function from being called at all, so
        // the installations without that line make no sector queries either.
        itens << custom("setor", setorDaColeta0001, !named("coletaSemLinhaDeSetor"))
              << Lines{.list = ObsCol, .item = col("Observacao"), .firstLine = 31, .lastLine = 32, .column = 1, .width = 63};
        const Cond veiculo = named("coletaComBlocoDoVeiculo");
        // Columns are taken by position from the row of the vehicle query: 0 and 1 are printed as
        // plates, 2 as driver, 3 as RG, 4 as CNH and 6 as vehicle type, while 5 is not printed.
        // Reordering the SELECT would put values under the wrong labels without any error.
        const auto v = [](int coluna) { return lookupColumn(QStringLiteral("veiculo"), coluna); };
        itens << cell(31, 1, "PLACA.......: " + v(0)).when(veiculo) << cell(31, 35, "MOTORISTA...: " + first(35, v(2))).when(veiculo)
              << cell(32, 1, "RG..........: " + v(3)).when(veiculo) << cell(32, 35, "CNH.........: " + v(4)).when(veiculo)
              << cell(33, 1, "TIPO VEICULO: " + v(6)).when(veiculo) << cell(33, 35, "SEG. PLACA..: " + v(1)).when(veiculo);
        return TextLayout{p, itens};
    }();
    return l;
}

// Pre-printed forms (0002, 0003, 0005, 0008, 0009, 1000) carry values only. Where the form's
// own position of a value is not known, the place chosen keeps its block's anchor and stays
// inside the page; the tables below are the record of those choices.
const TextLayout &layout0002()
{
    static const TextLayout l{
        paginaColeta(33, 94),
        {
            cell(5, 55, "ATENDIDO POR: " + trim(fld("Usuario"))),
            cell(7, 55, fld("DataHoraImpressao")),
            cell(7, 80, fld("Coleta")),
            cell(12, 12, fld("RazaoSocialRem")),
            cell(12, 80, fld("ContatoRem")),
            cell(13, 12, enderecoDe("Rem")),
            cell(13, 80, fld("BairroRem")),
            cell(14, 12, fld("CidadeRem")),
            cell(14, 80, fld("Pessoa")),
            cell(15, 12, fld("CnpjRem")),
            cell(19, 10, masked("######", num("Volumes"))),
            cell(19, 30, fld("Especie")).align(Align::RightEndsAt),
            cell(19, 58, masked("######", num("Peso"))),
            cell(19, 80, fld("NotaFiscal")).align(Align::RightEndsAt),
            cell(23, 15, fld("RazaoSocialDes")),
            cell(23, 15, trim(fld("Cidade")) + " " + fld("Uf")).when(isNull("CnpjDes")),
            cell(24, 15, enderecoDe("Des")),
            cell(25, 15, trim(fld("CidadeDes")) + " " + fld("UfDes")),
            cell(25, 50, "COLETAR " + fld("DataParaColeta")),
            cell(25, 75, "ATE :     " + fld("RetirarAte") + " HRS"),
            cell(26, 15, fld("CnpjDes")),
            Lines{.list = ObsCol, .item = col("Observacao"), .firstLine = 28, .lastLine = 30, .column = 6},
        }};
    return l;
}

const TextLayout &layout0003()
{
    static const TextLayout l{
        paginaColeta(36, 94),
        {
            cell(1, 83, fld("Coleta")),
            cell(5, 12, fld("RazaoSocialRem")),
            cell(6, 12, enderecoDe("Rem") + " " + trim(fld("BairroRem"))),
            cell(6, 88, fld("CepRem")),
            cell(7, 12, fld("CidadeRem")),
            cell(7, 90, fld("UfRem")),
            cell(8, 12, fld("CnpjRem")),
            cell(8, 65, fld("InscricaoRem")),
            cell(10, 12, fld("RazaoSocialDes")),
            cell(11, 12, enderecoDe("Des")),
            cell(11, 88, fld("CepDes")),
            cell(12, 12, fld("CidadeDes")),
            cell(12, 90, fld("UfDes")),
            cell(12, 12, trim(fld("Cidade"))).when(isNull("CnpjDes")),
            cell(12, 90, fld("Uf")).when(isNull("CnpjDes")),
            cell(13, 12, fld("CnpjDes")),
            cell(13, 65, fld("InscricaoDes")),
            cell(15, 12, fld("CnpjRem")),
            cell(17, 2, "PREVISTO"),
            cell(18, 2, fld("NotaFiscal")),
            cell(18, 27, masked("######", num("Volumes"))),
            cell(18, 51, masked("######", num("Peso"))),
            cell(25, 62, "COLETAR " + fld("DataParaColeta")),
            cell(25, 82, "ATE : " + fld("RetirarAte") + " HRS"),
            cell(26, 62, "EMISSAO " + fld("DataHoraImpressao")),
            cell(27, 62, "SOLICITADO POR " + trim(fld("Pessoa"))),
            Lines{.list = ObsCol, .item = col("Observacao"), .firstLine = 30, .lastLine = 33, .column = 3, .width = 52},
        }};
    return l;
}

// 0001's content on a 132-column page at 20 cpi. The sender's address is always the client's.
// Observations have no limit: those past the page's last line go on on a new page from line 1.
const TextLayout &layout0004()
{
    static const TextLayout l = [] {
        // A full 11-inch page of 66 lines; 132 columns at 20 cpi take 6.6 inches across.
        LayoutPage p = paginaColeta(66, 132, Pitch::S20cpp, -1);
        // Replaces the Epson default of paginaColeta at every installation, where 0001 chooses
        // graphics mode only through its predicate.
        p.printer = PrinterModel::Grafico;
        const Text cnpjDes = fld("CnpjDestinatario");
        // Differs from 0001 in more than position: the legal name has no two-firm condition, the
        // registration printed is CnpjEmpresa rather than CnpjFilial, and there is no cubage grid,
        // sector line or vehicle block. A change to the content of 0001 is therefore not carried
        // over and has to be made here too if both need it.
        QList<LayoutItem> itens{
            cell(3, 1, "ORDEM DE COLETA", BoldExpanded),
            cell(3, 59, "NR: " + fld("Coleta"), BoldExpanded),
            cell(3, 104, "EMISSAO: " + fld("DataHoraImpressao")),
            cell(4, 1, regua(131)), cell(10, 1, regua(131)), cell(18, 1, regua(131)), cell(25, 1, regua(131)),
            cell(31, 1, regua(131)),
            cell(5, 1, cfgColeta(&T::RazaoSocial), Bold),
            cell(5, 104, "SOLICITACAO"),
            cell(6, 1, tcfgColeta(&T::TipoDeEndereco) + " " + tcfgColeta(&T::Endereco) + " " + tcfgColeta(&T::Numero)),
            cell(7, 1, tcfgColeta(&T::Cidade) + " " + tcfgColeta(&T::Uf)),
            cell(7, 72, fld("PedidoDataHora")),
            cell(8, 1, tcfgColeta(&T::CnpjEmpresa)),
            cell(9, 1, "Fone: " + tcfgColeta(&T::Fone)),
            cell(9, 68, "ATENDIDO POR: " + trim(fld("Usuario"))),
            cell(11, 1, "Solicitante    : " + fld("CnpjRemetente")),
            cell(11, 104, "COLETAR: " + fld("DataParaColeta")),
            cell(12, 1, "Razao Social   : " + fld("RazaoSocialRem")),
            cell(13, 1, "Endereco       : " + enderecoDe("Rem")),
            cell(13, 104, "ATE    : " + fld("RetirarAte")),
            cell(13, 121, "HRS"),
            cell(14, 1, "Bairro         : " + trim(fld("BairroRem"))),
            cell(15, 1, "Cidade         : " + trim(fld("CidadeRem") + " " + fld("UfRem"))),
            cell(16, 1, "Contato        : " + trim(fld("Pessoa"))),
            cell(17, 1, "Fone           : " + fld("TelefoneRemetente")),
            cell(19, 1, "Destinatario   : " + cnpjDes),
            cell(19, 104, "MODALIDADE"),
            cell(20, 1, "Razao Social   : " + fld("RazaoSocialDes")),
            cell(21, 1, "Endereco       : " + enderecoDe("Ccol")).when(usaEnderecoCcol()),
            cell(21, 1, "Endereco       : " + enderecoDe("Des")).when(!usaEnderecoCcol()),
            cell(21, 104, "(   ) CIF-Rem"),
            cell(21, 106, "X").when(equals(fld("CifFob"), "CIF")),
            cell(22, 1, "Bairro         : " + trim(fld("BairroCcol"))).when(usaEnderecoCcol()),
            cell(22, 1, "Bairro         : " + trim(fld("BairroDes"))).when(!usaEnderecoCcol()),
            cell(23, 1, "Cidade         : " + trim(fld("CidadeCcol")) + " " + fld("UfCcol")).when(usaEnderecoCcol()),
            cell(23, 1, "Cidade         : " + trim(fld("CidadeDes")) + " " + fld("UfDes")).when(!usaEnderecoCcol()),
            cell(23, 18, trim(fld("Cidade")) + " " + fld("Uf")).when(blank(cnpjDes)),
            cell(23, 104, "(   ) FOB-Des"),
            cell(23, 106, "X").when(!equals(fld("CifFob"), "CIF")),
            cell(26, 1, "PREVISTO"),
            cell(27, 1, "N.FISCAL: " + first(8, fld("NotaFiscal"))),
            cell(28, 1, "VOLUMES : " + masked("######", num("Volumes"))),
            cell(29, 1, "PESO    : " + masked("######", num("Peso"))),
            cell(29, 40, "PESO M3 : " + masked("#0.000", num("PesoCubado"))),
            cell(30, 1, "ESPECIE : " + first(8, fld("Especie"))),
            cell(32, 1, "OBS:"),
        };
        itens = itens + barrasColeta(102, {{5, 9}, {11, 17}, {19, 24}});
        itens << Lines{.list = ObsCol, .item = col("Observacao"), .firstLine = 32, .column = 6, .nextPageLine = 1};
        return TextLayout{p, itens};
    }();
    return l;
}

// Pre-printed form. Only the first observation prints, in pieces of 60.
const TextLayout &layout0005()
{
    static const TextLayout l = [] {
        // The text of CadastroDestinatario selects what is known of the destination: a full
        // consignee, only a city, or, with any other value, nothing, in which case none of the
        // conditional cells print. The comparison includes the accent, hence fromUtf8 for the
        // literal.
        const Cond informado = equals(fld("CadastroDestinatario"), QString::fromUtf8("DESTINATÁRIO INFORMADO"));
        const Cond cidade = equals(fld("CadastroDestinatario"), QStringLiteral("CIDADE INFORMADA"));
        const QList<LayoutItem> itens{
            cell(2, 27, fld("Coleta")),
            cell(5, 35, fld("RazaoSocialRem")),
            cell(5, 79, first(10, fld("DataHoraImpressao"))),
            cell(6, 35, enderecoDe("Rem")),
            cell(7, 35, fld("BairroRem")),
            cell(7, 74, fld("TelefoneRemetente")),
            cell(8, 35, fld("CidadeRem") + " - " + fld("UfRem")),
            cell(9, 35, fld("CnpjRemetente")),
            cell(9, 74, fld("InscricaoRem")),
            cell(13, 4, masked("######", num("Volumes"))),
            cell(13, 14, masked("######", num("Peso"))),
            cell(13, 22, fld("Especie")),
            cell(13, 81, first(7, fld("NotaFiscal"))),
            cell(20, 12, "ATENDIDO POR: " + trim(fld("Usuario"))),
            cell(21, 12, "SOLICITADO   " + fld("PedidoDataHora")),
            cell(22, 12, "COLETAR: " + fld("DataParaColeta") + QString(13, u' ') + "ATE: " + fld("RetirarAte") + " HRS"),
            Pieces{.text = rowField(ObsCol, 0, QStringLiteral("Observacao")), .length = 60,
                   .places = {Place{23, 12, "OBS:  "}, Place{24, 12, "      "}, Place{25, 12, "      "}}},
            cell(27, 19, "X").when(equals(fld("CifFob"), "CIF")),
            cell(27, 34, "X").when(!equals(fld("CifFob"), "CIF")),
            cell(28, 12, first(29, fld("RazaoSocialDes")) + " - " + fld("CnpjDes")).when(informado),
            cell(29, 12, enderecoDe("Des")).when(informado),
            cell(30, 12, fld("BairroDes")).when(informado),
            cell(27, 77, fld("RetirarAte")).when(informado),
            cell(29, 77, trim(fld("Pessoa"))).when(informado),
            cell(13, 62, trim(fld("CidadeDes"))).when(informado),
            cell(13, 77, first(2, fld("UfDes"))).when(informado),
            cell(13, 62, first(14, fld("Cidade"))).when(cidade),
            cell(13, 77, first(2, fld("Uf"))).when(cidade),
        };
        return TextLayout{paginaColeta(36, 94), itens};
    }();
    return l;
}

// Blank paper with its own frame; the sector from the order's group and district.
const TextLayout &layout0007()
{
    static const TextLayout l = [] {
        const Text cnpjDes = fld("CnpjDestinatario");
        // Shared by the three possible sources of a city line so that they keep one format:
        // "SANTOS", "SP" and "11000-000" give "SANTOS SP     CEP: 11000-000".
        const auto linhaDaCidade = [](const Text &cidade, const Text &uf, const Text &cep) {
            return trim(cidade) + " " + trim(uf) + "     CEP: " + trim(cep);
        };
        QList<LayoutItem> itens;
        // The horizontal rules of the frame. Starting at column 3 with 91 characters they end at
        // column 93, inside the 96-column page. Moving a block means changing this list together
        // with the bar ranges at the end.
        for (int linha : {1, 3, 9, 17, 24, 32})
            itens << cell(linha, 3, regua(91));
        itens << cell(2, 3, "ORDEM DE COLETA DE CARGA NR: " + trim(fld("Coleta")), BoldExpanded)
              << cell(4, 3, tcfgColeta(&T::RazaoSocial), BoldExpanded)
              << cell(5, 3, tcfgColeta(&T::TipoDeEndereco) + " " + tcfgColeta(&T::Endereco) + " " + tcfgColeta(&T::Numero))
              << cell(5, 77, "SOLICITACAO")
              << cell(6, 3, tcfgColeta(&T::Cidade) + " " + tcfgColeta(&T::Uf))
              << cell(7, 3, tcfgColeta(&T::CnpjEmpresa))
              << cell(7, 74, fld("PedidoDataHora"))
              << cell(8, 3, "Fone: " + tcfgColeta(&T::Fone))
              << cell(8, 38, "ATENDIDO POR: " + trim(fld("Usuario")))
              << cell(10, 3, "Solicitante    : " + fld("CnpjRemetente"))
              << cell(11, 3, "Razao Social   : " + fld("RazaoSocialRem"))
              << cell(11, 74, "COLETAR: " + fld("DataParaColeta"))
              << cell(12, 3, "Endereco       : " + enderecoColeta(enderecoDeColetaDoRemetente("TipoDeEndereco"),
                                                                  enderecoDeColetaDoRemetente("Endereco"),
                                                                  enderecoDeColetaDoRemetente("Numero")))
                     .when(temEnderecoDeColeta())
              << cell(12, 3, "Endereco       : " + enderecoDe("Rem")).when(!temEnderecoDeColeta())
              << cell(13, 3, "Bairro         : " + trim(enderecoDeColetaDoRemetente("Bairro"))).when(temEnderecoDeColeta())
              << cell(13, 3, "Bairro         : " + trim(fld("BairroRem"))).when(!temEnderecoDeColeta())
              << cell(13, 74, "ATE    : " + fld("RetirarAte"))
              << cell(13, 90, "HRS")
              << cell(14, 3, "Cidade         : " + linhaDaCidade(enderecoDeColetaDoRemetente("Cidade"), enderecoDeColetaDoRemetente("Uf"),
                                                                enderecoDeColetaDoRemetente("Cep")))
                     .when(temEnderecoDeColeta())
              << cell(14, 3, "Cidade         : " + linhaDaCidade(fld("CidadeRem"), fld("UfRem"), fld("CepRem"))).when(!temEnderecoDeColeta())
              << cell(15, 3, "Contato        : " + trim(fld("Pessoa")))
              << cell(16, 3, "Fone           : " + fld("TelefoneRemetente"))
              << cell(18, 3, "Destinatario   : " + cnpjDes)
              << cell(18, 78, "MODALIDADE")
              << cell(19, 3, "Razao Social   : " + fld("RazaoSocialDes"))
              << cell(20, 3, "Endereco       : " + enderecoDe("Ccol")).when(usaEnderecoCcol())
              << cell(20, 3, "Endereco       : " + enderecoDe("Des")).when(!usaEnderecoCcol())
              << cell(20, 72, "(   ) CIF-Rem")
              << cell(20, 74, "X").when(equals(fld("CifFob"), "CIF"))
              << cell(21, 3, "Bairro         : " + trim(fld("BairroCcol"))).when(usaEnderecoCcol())
              << cell(21, 3, "Bairro         : " + trim(fld("BairroDes"))).when(!usaEnderecoCcol())
              << cell(22, 3, "Cidade         : " + linhaDaCidade(fld("CidadeCcol"), fld("UfCcol"), fld("CepCcol"))).when(usaEnderecoCcol())
              << cell(22, 3, "Cidade         : " + linhaDaCidade(fld("CidadeDes"), fld("UfDes"), fld("CepDes"))).when(!usaEnderecoCcol())
              << cell(22, 18, trim(fld("Cidade")) + " " + fld("Uf")).when(blank(cnpjDes))
              << cell(22, 72, "(   ) FOB-Des")
              << cell(22, 74, "X").when(!equals(fld("CifFob"), "CIF"))
              << cell(25, 72, "PREVISTO")
              << cell(26, 72, "N.FISCAL: " + first(8, fld("NotaFiscal")))
              << cell(27, 72, "VOLUMES : " + masked("######", num("Volumes")))
              << cell(28, 72, "PESO    : " + masked("######", num("Peso")))
              << cell(29, 72, "ESPECIE : " + first(8, fld("Especie")))
              << cell(31, 3, "EMISSAO: " + fld("DataHoraImpressao"))
              << custom("setor", setorDaColeta0007)
              << cell(25, 3, "OBS:")
              << Lines{.list = ObsCol, .item = col("Observacao"), .firstLine = 25, .lastLine = 29, .column = 7, .width = 63};
        itens = itens + barrasColeta(70, {{5, 8}, {10, 16}, {18, 23}, {25, 30}});
        return TextLayout{paginaColeta(33, 96), itens};
    }();
    return l;
}

const TextLayout &layout0008()
{
    static const TextLayout l = [] {
        // The request time is cut into the form's separate date boxes: positions 1-2, 4-5 and 9-10
        // of a dd/mm/yyyy text, so 05/03/2024 prints 05, 03 and 24. The slicing relies on that
        // format; another one would put the wrong digits in the boxes.
        const Text pedido = fld("PedidoDataHora");
        QList<LayoutItem> itens{cell(5, 78, trim(fld("Coleta")), BoldExpanded)};
        itens = itens + cabecalhoDaFilialColeta();
        const Cond comDestinatario = !blank(fld("CnpjDes"));
        // Volumes and Peso print as the field gives them, without the numeric masks of the other
        // layouts, so their width varies with the value. The form's two mode boxes are filled on
        // the rule of 0001: whatever is not "CIF" counts as FOB.
        itens << cell(10, 83, mid(1, 2, pedido) + "    " + mid(4, 5, pedido) + "   " + mid(9, 10, pedido))
              << cell(14, 85, fld("DataParaColeta")) << cell(16, 85, fld("RetirarAte"))
              << cell(13, 9, fld("RazaoSocialRem")) << cell(14, 9, fld("CnpjRemetente"))
              << cell(15, 9, enderecoDe("Rem", QStringLiteral(", "))) << cell(16, 9, fld("BairroRem"))
              << cell(17, 9, trim(fld("CidadeRem") + " - " + fld("UfRem") + " - " + fld("CepRem")))
              << cell(18, 9, fld("ContatoRem")) << cell(19, 9, fld("TelefoneRemetente"))
              << cell(22, 9, fld("RazaoSocialDes")).when(comDestinatario) << cell(23, 9, fld("CnpjDes")).when(comDestinatario)
              << cell(24, 9, enderecoDe("Des", QStringLiteral(", "))).when(comDestinatario)
              << cell(25, 9, fld("BairroDes")).when(comDestinatario)
              << cell(26, 9, trim(fld("CidadeDes") + " - " + fld("UfDes") + " - " + fld("CepDes"))).when(comDestinatario)
              << cell(26, 9, trim(fld("Cidade")) + " - " + fld("Uf")).when(!comDestinatario)
              << cell(23, 85, "X").when(equals(fld("CifFob"), "CIF")) << cell(25, 85, "X").when(!equals(fld("CifFob"), "CIF"))
              << cell(29, 83, fld("Volumes")) << cell(30, 89, first(8, fld("Especie"))) << cell(32, 83, fld("Peso"))
              << Lines{.list = ObsCol, .item = col("Observacao"), .firstLine = 29, .lastLine = 32, .column = 5, .width = 72};
        return TextLayout{paginaColeta(36, 96), itens};
    }();
    return l;
}

// Pre-printed form. Observations in pieces of 45, two lines each; a blank second piece gives
// its line to the next observation; nothing below line 30.
const TextLayout &layout1000()
{
    static const TextLayout l = [] {
        const Cond informado = equals(fld("CadastroDestinatario"), QString::fromUtf8("DESTINATÁRIO INFORMADO"));
        const Cond cidade = equals(fld("CadastroDestinatario"), QStringLiteral("CIDADE INFORMADA"));
        // The print time comes from the server through the "horaDoServidor" look-up, not from
        // DataHoraImpressao as in 0001, so printing this layout needs a connected server. An
        // invoice number whose first eight characters are all zeros counts as none and is left
        // out. Observations have six lines: three long ones of two pieces each, or up to six short
        // ones. After the 6-character prefix at column 5 the text fills columns 11 to 55, clear of
        // the block at column 58.
        const QList<LayoutItem> itens{
            cell(1, 79, fld("Coleta"), Bold),
            cell(3, 53, "IMPRESSO EM " + lookupColumn(QStringLiteral("horaDoServidor"), 0), Bold),
            cell(5, 53, "SETOR " + first(25, trim(fld("NomeDoGrupo"))), BoldExpanded).when(!isNull("NomeDoGrupo")),
            cell(7, 20, fld("CidadeRemetente") + " " + fld("UfRemetente")),
            cell(10, 12, fld("RazaoSocialRem")),
            cell(10, 80, first(18, fld("TelefoneRemetente"))),
            cell(11, 12, enderecoDe("Remetente")),
            cell(11, 80, first(18, fld("BairroRemetente"))),
            cell(12, 12, fld("CidadeRemetente")),
            cell(12, 47, fld("UfRemetente") + " - Cep: " + fld("CepRemetente")),
            cell(12, 80, first(18, trim(fld("Pessoa")))),
            cell(13, 12, fld("CnpjRemetente")),
            cell(13, 80, first(18, fld("InscricaoRem"))),
            cell(17, 4, fld("Volumes")),
            cell(17, 25, trim(fld("Especie")) + "/" + trim(fld("Natureza"))),
            cell(17, 60, fld("Peso")),
            cell(17, 81, first(8, fld("NotaFiscal"))).when(!equals(first(8, fld("NotaFiscal")), "00000000")),
            cell(21, 12, first(29, fld("RazaoSocialDes")) + " - CNPJ/CPF " + fld("CnpjDes")).when(informado),
            cell(22, 12, enderecoDe("Des") + "  -  " + trim(fld("BairroDes"))).when(informado),
            cell(23, 12, trim(fld("CidadeDes")) + " - " + fld("UfDes")).when(informado),
            cell(23, 12, trim(fld("Cidade")) + " - " + fld("Uf")).when(cidade),
            cell(25, 58, "ATENDIDO POR: " + fld("Usuario")),
            cell(26, 58, "SOLICITADO..: " + fld("PedidoDataHora")),
            cell(27, 58, "COLETAR EM..: " + fld("DataParaColeta") + " ATE: " + fld("RetirarAte") + " HRS"),
            Lines{.list = ObsCol, .item = col("Observacao"), .firstLine = 25, .lastLine = 30, .column = 5, .width = 45,
                  .prefixes = {"OBS:  ", "      "}, .blankPieceKeepsLine = false},
        };
        return TextLayout{paginaColeta(33, 96), itens};
    }();
    return l;
}

// Pre-printed form with the branch header (one installation's form has it printed).
const TextLayout &layout0009()
{
    static const TextLayout l = [] {
        const Cond informado = equals(fld("CadastroDestinatario"), QString::fromUtf8("DESTINATÁRIO INFORMADO"));
        const Cond cidade = equals(fld("CadastroDestinatario"), QStringLiteral("CIDADE INFORMADA"));
        // Taken from Pedido, not from PedidoDataHora as in 0008, and its year is cut from
        // positions 7 to 10, so all four digits print.
        const Text pedido = fld("Pedido");
        // The header goes in first, under the negated predicate; at the installation whose form
        // has it printed the four cells are skipped and the rest of the page keeps its positions.
        QList<LayoutItem> itens = cabecalhoDaFilialColeta(!named("coletaSemCabecalhoDaFilial"));
        itens << cell(7, 82, fld("Coleta"), Bold)
              << cell(10, 83, mid(1, 2, pedido) + "    " + mid(4, 5, pedido) + "  " + mid(7, 10, pedido), Bold)
              << cell(12, 87, fld("DataParaColeta"), Bold) << cell(14, 87, fld("RetirarAte"), Bold)
              << cell(12, 8, fld("RazaoSocialRem"), Bold) << cell(13, 8, fld("CnpjRemetente"), Bold)
              << cell(14, 8, enderecoDe("Remetente"), Bold) << cell(15, 8, first(18, fld("BairroRemetente")), Bold)
              << cell(16, 8, fld("CidadeRemetente") + " - " + fld("UfRemetente"), Bold)
              << cell(17, 8, first(18, trim(fld("Pessoa"))), Bold) << cell(18, 8, first(18, fld("TelefoneRemetente")), Bold)
              << cell(28, 90, fld("Volumes")) << cell(29, 87, first(12, fld("Especie"))) << cell(30, 87, first(12, fld("Natureza")))
              << cell(31, 90, fld("Peso"))
              // the form's date is always dd/mm/yyyy, whatever the workstation
              << cell(28, 2, "COLETAR EM " + first(10, fld("DataParaColeta")), Bold)
              << cell(23, 82, "X", Bold).when(equals(fld("CifFob"), "CIF"))
              << cell(25, 82, "X", Bold).when(equals(fld("CifFob"), "FOB"))
              << cell(22, 8, first(29, fld("RazaoSocialDes"))).when(informado) << cell(23, 8, fld("CnpjDes")).when(informado)
              << cell(24, 8, enderecoDe("Des")).when(informado) << cell(25, 8, trim(fld("BairroDes"))).when(informado)
              << cell(26, 8, trim(fld("CidadeDes")) + " - " + fld("UfDes")).when(informado)
              << cell(21, 8, "CIDADE/UF DESTINO - " + trim(fld("Cidade")) + " - " + fld("Uf"), Bold).when(cidade)
              << Lines{.list = ObsCol, .item = col("Observacao"), .firstLine = 29, .lastLine = 31, .column = 2, .width = 70, .style = Bold}
              << cell(32, 2, "NOTA FISCAL " + trim(fld("NotaFiscal")), Bold).when(!blank(fld("NotaFiscal")));
        LayoutPage p = paginaColeta(36, 105, Pitch::S12cpp, -1);
        return TextLayout{p, itens};
    }();
    return l;
}

// The first row of a general look-up, empty when none.
QStringList consultaGeralDaColeta(TForm_Col &form, const char *sql, const QList<std::pair<QString, QVariant>> &params)
{
    // All the look-ups borrow this one dataset of the form. It is closed first because an earlier
    // use may have left it open, for instance when an exception skipped the close at the end. The
    // parameters are set after the command text they belong to, and before opening.
    data::ClientDataSet &ds = *form.ClientDataSet_Geral;
    ds.close();
    ds.setCommandText(QString::fromUtf8(sql));
    for (const auto &[nome, valor] : params)
        ds.setParam(nome, valor);
    // A server error is not caught here; it leaves through the look-up to whoever is printing.
    ds.open();
    // Only the current row after opening is read, all its fields as text in the order of the
    // SELECT. The callers tell "no row" from a row of blanks by the list being empty, so an absent
    // row must not be turned into empty strings.
    QStringList linha;
    if (!ds.isEmpty())
        for (int i = 0; i < ds.fieldCount(); ++i)
            linha << ds.field(i)->asString();
    ds.close();
    return linha;
}

// Each look-up runs on its first use in a print and keeps its row for the rest of it.
std::function<QStringList()> umaVezPorImpressao(std::function<QStringList()> busca)
{
    // The cache sits behind a shared pointer because std::function may be copied, and the copies
    // have to share one result. The optional separates "not asked yet" from "asked, no row found":
    // an empty list is kept like any other answer and is not queried again.
    auto guardado = std::make_shared<std::optional<QStringList>>();
    return [guardado, busca = std::move(busca)] {
        // If the query throws, nothing is stored and the next use tries again. The copies printed
        // together, and the six vehicle cells of 0001, thus cost one query.
        if (!*guardado)
            *guardado = busca();
        return **guardado;
    };
}

} // namespace

// Returned by value, so the caller can't change the stored name; the setter is the way to do that.
QString razaoSocialDaSegundaFirma() { return segundaFirmaDefinida(); }

// Takes effect at the next print even if 0001 has been built already, since its cell calls the
// getter while printing. The value is shared by the whole process.
void defineRazaoSocialDaSegundaFirma(const QString &razaoSocial) { segundaFirmaDefinida() = razaoSocial; }

const TextLayout *layoutDeTextoDaColeta(const QString &codigo)
{
    // Maps codes to functions rather than to built layouts, so filling the table builds none of
    // them. A layout is created when its code is first requested, and the pointer returned stays
    // valid because it refers to that function's static.
    static const QHash<QString, const TextLayout &(*)()> tabela{
        {QStringLiteral("0001"), layout0001}, {QStringLiteral("0002"), layout0002}, {QStringLiteral("0003"), layout0003},
        {QStringLiteral("0004"), layout0004}, {QStringLiteral("0005"), layout0005}, {QStringLiteral("0007"), layout0007},
        {QStringLiteral("0008"), layout0008}, {QStringLiteral("0009"), layout0009}, {QStringLiteral("1000"), layout1000},
    };
    // An unlisted code gives a null function pointer, which becomes a null result instead of a
    // call. Codes are compared as text: "0001" is found, "1" is not.
    const auto f = tabela.value(codigo);
    return f ? &f() : nullptr;
}

LayoutDeColeta layoutDeTextoParaImpressao(const QString &codigo)
{
    // Asking for the layout here also builds it, so its table exists before the first print. For a
    // code without a text layout the result is an empty function, which the caller has to test
    // before calling.
    const TextLayout *layout = layoutDeTextoDaColeta(codigo);
    if (!layout)
        return {};
    // The captured pointer needs no ownership, as the layout is never destroyed while the program
    // runs; the form is passed anew with each print.
    return [layout](TForm_Col &form, bool visualizar) { return imprimeLayoutDeTexto(*layout, form, visualizar); };
}

// Must run for each print with the order already loaded in ClientDataSet_ColetaImp. The look-ups
// keep pointers to the form and its dataset, so the form has to outlive the source. Calling it
// anew for a new source also gives it fresh caches; keeping the old look-ups for another order
// would repeat the first order's sector and vehicle.
void preparaFonteDaColeta(DataSetLayoutSource &fonte, TForm_Col &form)
{
    const QString nome = shell::Config().NomeFantasia;
    const QString filial = shell::Config().Filial;
    namespace i = instalacao;
    // The strings are the ones the tables pass to named(), to the printer and copies choices and,
    // for the sector text, to predicate(). The compiler can't check the match, so a renamed
    // predicate has to be changed in both places.
    const QList<std::pair<const char *, bool>> predicados{
        {"coletaEmModoGrafico", i::coletaEmModoGrafico(nome)},
        {"coletaEmDuasVias", i::coletaEmDuasVias(nome)},
        {"razaoSocialDaEmpresa", i::coletaComRazaoSocialDaEmpresa(nome, filial)},
        {"razaoSocialDaSegundaFirma", i::coletaComRazaoSocialDaSegundaFirma(nome, filial)},
        {"coletaSemLinhaDeSetor", i::coletaSemLinhaDeSetor(nome)},
        {"coletaComBlocoDoVeiculo", i::coletaComBlocoDoVeiculo(nome)},
        {"semSetorNaoLocalizado", i::coletaSemSetorNaoLocalizado(nome)},
        {"coletaSemCabecalhoDaFilial", i::coletaSemCabecalhoDaFilial(nome)},
    };
    // The answers are worked out once, above, and each function only returns its own bool.
    // Printer, copies and cells therefore agree within one print even if the session record
    // changes meanwhile.
    for (const auto &[predicado, valor] : predicados)
        fonte.addPredicate(QLatin1String(predicado), [valor = valor] { return valor; });

    data::ClientDataSet *ordem = form.ClientDataSet_ColetaImp;
    // Reads the field when it is called, not when the look-up is registered, so the keys are those
    // of the order's current row at the look-up's first use.
    const auto campo = [ordem](const char *nomeDoCampo) {
        return ordem->fieldByName(QLatin1String(nomeDoCampo))->asString();
    };
    TForm_Col *f = &form;
    fonte.addLookup(QStringLiteral("setorPorCep"), umaVezPorImpressao([f, campo] {
        // the street table keeps the CEP as its eight digits
        QString cep = campo("CepRemetente");
        // Removes the hyphen and any other non-digit: "01310-100" becomes "01310100". With the
        // punctuation left in, the equality with the table would not match and the sector would be
        // reported as not found.
        cep.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        return consultaGeralDaColeta(*f, consulta::SetorPorCep, {{QStringLiteral("Cep"), cep}});
    }));
    // Second choice for the sector line of 0001, by the state and city of the sender; the query
    // runs only when the CEP gave no sector.
    fonte.addLookup(QStringLiteral("filialDaCidade"), umaVezPorImpressao([f, campo] {
        return consultaGeralDaColeta(*f, consulta::FilialQueAtendeACidade,
                                     {{QStringLiteral("Uf"), campo("UfRem")}, {QStringLiteral("Cidade"), campo("CidadeRem")}});
    }));
    // Group and district are separate queries on the same ChaveDoSetor, so that 0007 can still
    // print one of them when the other has no row.
    fonte.addLookup(QStringLiteral("grupoDoSetor"), umaVezPorImpressao([f, campo] {
        return consultaGeralDaColeta(*f, consulta::GrupoDoSetor, {{QStringLiteral("ChaveDoSetor"), campo("ChaveDoSetor")}});
    }));
    fonte.addLookup(QStringLiteral("bairroDoSetor"), umaVezPorImpressao([f, campo] {
        return consultaGeralDaColeta(*f, consulta::BairroDoSetor, {{QStringLiteral("ChaveDoSetor"), campo("ChaveDoSetor")}});
    }));
    // The branch and control number together identify the order, as they do when it is loaded. The
    // vehicle cells depend on the column positions of this query.
    fonte.addLookup(QStringLiteral("veiculo"), umaVezPorImpressao([f, campo] {
        return consultaGeralDaColeta(*f, consulta::VeiculoDaColeta,
                                     {{QStringLiteral("FilialLancamento"), campo("FilialLancamento")},
                                      {QStringLiteral("Controle"), campo("Controle")}});
    }));
    fonte.addLookup(QStringLiteral("horaDoServidor"), umaVezPorImpressao([f] {
        // The cast gives null both when no server is set on the dataset and when it is of another
        // type. Either way the print stops with a LayoutError rather than going out with an empty
        // print time.
        auto *broker = dynamic_cast<remote::ConnectionBroker *>(f->ClientDataSet_Geral->remoteServer());
        if (!broker)
            throw LayoutError("no pickup server for the print time");
        // Asks the server for its clock, so workstations with different clocks print comparable
        // times. The cache keeps the first answer, and all uses within one print show the same
        // second.
        const QDateTime agora = broker->appServer().call(QStringLiteral("DataEHoraDoServidor")).toDateTime();
        // Wrapped in a one-item list because look-ups return rows; layout 1000 reads it as column
        // 0. hh without an AM/PM mark is the 24-hour clock, as in 05/03/2024 15:07:09.
        return QStringList{agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))};
    }));
}

} // namespace cv::pickups
