// The pre-printed manifest forms with the trip's contract: "0003" (every selected manifest,
// marked after a real print) and "0005" (one manifest on the long form).
#include "manifests/printouts/FonteDaVia.h"
#include "manifests/printouts/ImpressaoViagem.h"
#include "manifests/printouts/ImprimeManifesto.h"
#include "manifests/printouts/LeituraDasVias.h"
#include "manifests/printouts/MolduraDoManifesto.h"
#include "manifests/printouts/ViasDePreImpresso.h"
#include "manifests/server/MarcacaoDaImpressao.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Diversos.h"

#include <optional>

namespace cv::manifests::printouts {

namespace {

using namespace leitura;

// A number by mask as text joins and right-aligned items take it: not padded to the mask.
QString formatado(const QString &mascara, double valor) { return text::formatFloat(mascara, valor); }

// The contract's entry of a code, as its first row with that code; none when it has none.
struct LancamentoDoContrato {
    double debito = 0;
    double credito = 0;
};
// Scans from the first row on each call and leaves the entries' cursor moved. Returning none,
// instead of zeros, lets callers tell a missing entry from one with a zero amount.
std::optional<LancamentoDoContrato> lancamentoDoContrato(TForm_ImpressaoViagem &dados, const char *codigo)
{
    data::ClientDataSet &contrato = *dados.ClientDataSet_ContratoDeFrete;
    if (!contrato.active() || contrato.isEmpty())
        return std::nullopt;
    // Opened on demand, and only after the contract itself is known to have a row.
    data::ClientDataSet &l = *dados.ClientDataSet_ContratoDeFreteLcto;
    if (!l.active())
        l.open();
    for (l.first(); !l.eof(); l.next())
        if (aparado(l, "CodigoDoLancamento") == QLatin1String(codigo))
            return LancamentoDoContrato{numero(l, "Debito"), numero(l, "Credito")};
    return std::nullopt;
}

// An aggregate of the contract's entries; 0 when it cannot be read.
double totalDoContrato(TForm_ImpressaoViagem &dados, const char *nome)
{
    // Without an open contract that has a row the total is 0, so the net value of a trip without a
    // contract also prints as 0.
    data::ClientDataSet &contrato = *dados.ClientDataSet_ContratoDeFrete;
    if (!contrato.active() || contrato.isEmpty())
        return 0;
    data::ClientDataSet &l = *dados.ClientDataSet_ContratoDeFreteLcto;
    if (!l.active())
        l.open();
    const QVariant v = l.aggregateValue(QLatin1String(nome));
    return v.isValid() && !v.isNull() ? v.toDouble() : 0.0;
}

// Doesn't open the dataset. The forms call conhecimentosAbertos before they reach their totals,
// and a new caller has to do the same.
double agregadoDosConhecimentos(TForm_ImpressaoViagem &dados, const char *nome)
{
    const QVariant v = dados.ClientDataSet_ViagemManifestoCtrcNovo->aggregateValue(QLatin1String(nome));
    return v.isValid() && !v.isNull() ? v.toDouble() : 0.0;
}

bool temContrato(TForm_ImpressaoViagem &dados)
{
    return dados.ClientDataSet_ContratoDeFrete->active() && !dados.ClientDataSet_ContratoDeFrete->isEmpty();
}

// Via0003 reads the record count again for each manifest, so both its step count and its pages
// rely on these rows following the manifest cursor.
data::ClientDataSet &conhecimentosAbertos(TForm_ImpressaoViagem &dados)
{
    data::ClientDataSet &c = *dados.ClientDataSet_ViagemManifestoCtrcNovo;
    if (!c.active())
        c.open();
    return c;
}

// ---- "0003" --------------------------------------------------------------------------------

// What every page of "0003" carries: the heading, the trip block and the contract's fixed
// fields (the value column is code).
const QList<print::layout::LayoutItem> &paginaDoFormulario()
{
    using namespace print::layout;
    static const QList<LayoutItem> t = [] {
        const Text manifesto = trim(fld("SiglaOrigem")) + "/" + trim(fld("SiglaDestino")) + " " + fld("Manifesto");
        return QList<LayoutItem>{
            cell(2, 112, manifesto),
            cell(3, 112, fld("NumeroDaViagem")),
            cell(4, 112, fld("EmissaoDaViagem")),
            cell(6, 14, fld("NomeDoMotorista")),
            cell(6, 75, trim(fld("Cnh"))),
            cell(6, 119, first(8, fld("Placa"))),
            cell(7, 14, trim(fld("TipoDeEndereco")) + " " + trim(fld("Endereco")) + "," + trim(fld("Numero"))),
            cell(7, 75, fld("ValidadeDaCnhComoTexto")),
            cell(7, 119, first(8, fld("SegundaPlaca"))),
            cell(8, 14, trim(fld("Cidade")) + "-" + fld("Uf")),
            cell(8, 75, trim(first(30, fld("NomeDoProprietario")))),
            cell(8, 119, fld("Motorista")),
            cell(9, 14, trim(fld("Telefone"))),
            cell(9, 75, trim(fld("Celular"))),
            cell(46, 2, lit("LACRE: ") + fld("Lacre")),
            cell(47, 12, fld("DataDeSaida")),
            cell(47, 36, fld("HoraSaida")),
            cell(47, 62, fld("DataDeChegada")),
            cell(47, 88, fld("HoraPrevisaoChegada")),
            cell(48, 2, fld("Observacao1")),
            cell(49, 2, fld("Observacao2")),
            cell(51, 60, " CONTRATO         :"),
            cell(51, 80, fld("ContratoDaViagem")),
            cell(52, 80, fld("NumeroDaViagem")),
            cell(53, 80, manifesto),
            cell(56, 17, fld("NomeDoProprietario")),
            cell(57, 17, fld("PlacaDoContrato")),
            cell(58, 17, trim(fld("TipoDeEnderecoProprietario")) + " " + trim(fld("EnderecoProprietario")) + "," +
                             trim(fld("NumeroProprietario"))),
            cell(59, 17, trim(fld("CidadeProprietario")) + " - " + fld("UfProprietario")),
            cell(60, 17, trim(fld("TelefoneProprietario")) + "  " + trim(fld("CelularProprietario"))),
            cell(61, 17, fld("Proprietario")),
            cell(62, 17, fld("NomeDoMotorista")),
            cell(63, 17, fld("EmissaoDoContrato")),
        };
    }();
    return t;
}

// Prints the selected manifests of one run. The public members record what was printed and are
// read by Via0003 after the print, to mark those manifests and the contract. One object serves one
// run, since its sums and lists are not reset.
class FormularioDoContrato {
public:
    FormularioDoContrato(TForm_ImpressaoViagem &d, MolduraDoManifesto &m, bool frete, int totalDeManifestos, QStringList obs)
        : dados(d), via(m), frete(frete), n(totalDeManifestos), observacoes(std::move(obs))
    {
    }

    // Starts at the row the manifest cursor is on, not at the first, so the caller must position
    // it. The cursor is left at the end.
    void imprime()
    {
        data::ClientDataSet &manifestos = *dados.ClientDataSet_ViaManifestoNovo;
        int i = 1;
        bool primeiraPagina = true;
        for (; !manifestos.eof(); manifestos.next(), ++i) {
            // The page is changed before each manifest except the first, so no blank page follows
            // the last one and the closing line can still go on it.
            if (!primeiraPagina)
                via.novaPagina();
            primeiraPagina = false;
            imprimeManifesto(i);
            // Both lists grow together: entry k of one belongs to entry k of the other, and the
            // marking call sends them as two parallel joined texts.
            series << texto(manifestos, "Serie").trimmed();
            numeros << texto(manifestos, "Manifesto").trimmed();
        }
        // the last page carries the goods of the whole print
        via.direitaAntes(46, 137, QStringLiteral("Valor total da mercadoria: ") + formatado(QStringLiteral(",#0.00"), valorDaImpressao));
    }

    QStringList series, numeros;
    bool valoresImpressos = false;

private:
    // Prints one manifest over as many pages as it needs. The freight and weight sums are local to
    // it, while the goods value is added to a member that runs over the whole print.
    void imprimeManifesto(int i)
    {
        data::ClientDataSet &cnh = conhecimentosAbertos(dados);
        double somaFrete = 0, somaCif = 0, somaFob = 0, somaTaxado = 0;
        int linhas = 0;
        cnh.first();
        for (;;) {
            // Comes before the rows on each pass, so a manifest without bills still gets one page
            // with its heading and totals.
            paginaFixa(i);
            int linha = 12;
            for (; !cnh.eof() && linha <= 43; cnh.next(), ++linha, ++linhas) {
                via.texto(linha, 2, inicio(cnh, "NomeDoRemente", 21));
                via.texto(linha, 24, inicio(cnh, "NomeDoDestinatario", 22));
                via.texto(linha, 48, inicio(cnh, "Cidade", 10));
                via.texto(linha, 60, texto(cnh, "Uf"));
                via.texto(linha, 64, texto(cnh, "Conhecimento"));
                via.texto(linha, 74, aparado(cnh, "NotaFiscal"));
                if (numero(cnh, "QtdeNf") > 1)
                    via.texto(linha, 89, QStringLiteral("+"));
                const double peso = numero(cnh, "Peso");
                // Charges the larger of the two weights: 120 with a cubed weight of 150 counts as
                // 150, and with 80 it stays 120. Manifest 0008 uses another rule and takes the
                // cubed weight whenever it is filled in.
                const double taxado = std::max(peso, numero(cnh, "PesoCubado"));
                via.direitaAntes(linha, 86, texto(cnh, "Volumes"));
                via.direitaAntes(linha, 98, formatado(QStringLiteral("#####0.00"), peso));
                via.direitaAntes(linha, 110, formatado(QStringLiteral("#####0.00"), taxado));
                via.direitaAntes(linha, 123, formatado(QStringLiteral("###,##0.00"), numero(cnh, "ValorDaNota")));
                const double frt = numero(cnh, "FreteTotal");
                if (frete)
                    via.direitaAntes(linha, 131, formatado(QStringLiteral("###,##0.00"), frt));
                via.texto(linha, 135, texto(cnh, "CifFob"));
                somaFrete += frt;
                const QString cf = aparado(cnh, "CifFob");
                // Any other mark is counted in the total freight but in neither partial sum.
                if (cf == QLatin1String("CIF"))
                    somaCif += frt;
                else if (cf == QLatin1String("FOB"))
                    somaFob += frt;
                somaTaxado += taxado;
                valorDaImpressao += numero(cnh, "ValorDaNota");
                via.avancaEspera();
            }
            if (cnh.eof()) {
                totais(linha, linhas, somaFrete, somaCif, somaFob, somaTaxado);
                break;
            }
            via.novaPagina();
        }
    }

    // r is the first free line below the rows. Bills, freight and charged weight come from the
    // loop; invoices, volumes, weight and goods value come from the dataset's aggregates.
    void totais(int r, int linhas, double somaFrete, double somaCif, double somaFob, double somaTaxado)
    {
        via.texto(r, 2, QString(135, u'-'));
        const int l = r + 1;
        // a manifest without weight has no freight per kilo: 0 rather than a division by zero
        via.texto(l, 2, QStringLiteral("Frete Kilo ") + formatado(QStringLiteral("##0.00000"), somaTaxado != 0 ? somaFrete / somaTaxado : 0.0));
        via.texto(l, 27, QStringLiteral("Total de NF(s) ") + formaCurta(agregadoDosConhecimentos(dados, "TotalQtdeNf")));
        via.direitaAntes(l, 80, QStringLiteral("Total de CTRC(s) ") + formatado(QStringLiteral("######"), linhas));
        via.direitaAntes(l, 86, formaCurta(agregadoDosConhecimentos(dados, "VolumesTotal")));
        via.direitaAntes(l, 98, formaCurta(agregadoDosConhecimentos(dados, "PesoTotal")));
        via.direitaAntes(l, 110, formatado(QStringLiteral("#####0.00"), somaTaxado));
        via.direitaAntes(l, 123, formatado(QStringLiteral("###,##0.00"), agregadoDosConhecimentos(dados, "ValorDaNotaTotal")));
        if (frete) {
            via.direitaAntes(l, 131, formatado(QStringLiteral("###,##0.00"), somaFrete));
            via.direitaAntes(l + 1, 131, formatado(QStringLiteral("###,##0.00"), somaCif));
            via.texto(l + 1, 135, QStringLiteral("CIF"));
            via.direitaAntes(l + 2, 131, formatado(QStringLiteral("###,##0.00"), somaFob));
            via.texto(l + 2, 135, QStringLiteral("FOB"));
        }
    }

    // Heading, trip block and contract block: on every page.
    void paginaFixa(int i)
    {
        const data::ClientDataSet &v = *dados.ClientDataSet_ViaNovo;
        const data::ClientDataSet &m = *dados.ClientDataSet_ViaManifestoNovo;
        const data::ClientDataSet &c = *dados.ClientDataSet_ContratoDeFrete;
        // Filled again for each page from the current rows, so a page picks up the manifest the
        // cursor is on.
        FonteDaVia fonte(dados);
        fonte.define(QStringLiteral("EmissaoDaViagem"), data(v, "Emissao"));
        fonte.define(QStringLiteral("ValidadeDaCnhComoTexto"), aparado(v, "ValidadeDaCnh"));
        fonte.define(QStringLiteral("DataDeSaida"), data(v, "DataSaida"));
        fonte.define(QStringLiteral("DataDeChegada"), data(v, "DataPrevisaoChegada"));
        // value() gives an empty text when the list is shorter, so a trip with one observation or
        // none needs no special case.
        fonte.define(QStringLiteral("Observacao1"), observacoes.value(0));
        fonte.define(QStringLiteral("Observacao2"), observacoes.value(1));
        fonte.define(QStringLiteral("ContratoDaViagem"), texto(c, "Contrato"));
        fonte.define(QStringLiteral("PlacaDoContrato"), texto(c, "Placa"));
        fonte.define(QStringLiteral("EmissaoDoContrato"), data(c, "Emissao"));
        imprimeTabela(via, fonte, paginaDoFormulario());
        // The contract's values belong on the manifest that goes to the contract's destination. If
        // none before it matched, the trip's last manifest carries them, which is what i >= n
        // stands for.
        const bool condicao = aparado(m, "FilialDestino") == aparado(c, "FilialDestino") || i >= n;
        if (condicao && !valoresImpressos) {
            valoresDoContrato();
            valoresImpressos = true;
        } else {
            for (int l = 54; l <= 63; ++l)
                via.texto(l, 80, QStringLiteral("**********"));
        }
    }

    // Writes the amounts beside the fixed fields of the contract block, one line per entry code.
    void valoresDoContrato()
    {
        const QString mascara = QStringLiteral("######0.00");
        // Prints the debit or credit of an entry and returns the entry, so callers can add amounts
        // up or print a substitute. A missing entry leaves its line blank.
        auto valor = [&](int linha, const char *codigo, bool credito) {
            const std::optional<LancamentoDoContrato> l = lancamentoDoContrato(dados, codigo);
            if (l)
                via.numero(linha, 80, mascara, credito ? l->credito : l->debito);
            return l;
        };
        valor(54, "001", true);
        valor(55, "010", true);
        const auto d002 = valor(56, "002", false);
        const auto c005 = valor(57, "005", true);
        // Adds the debit of 002 and the credit of 005, each taken as 0 when missing: 300.00 and
        // 50.00 print as 350.00.
        via.numero(58, 80, mascara, (d002 ? d002->debito : 0.0) + (c005 ? c005->credito : 0.0));
        valor(59, "011", false);
        if (!valor(60, "004", false))
            via.texto(60, 86, QStringLiteral("0,00"));
        if (!valor(61, "006", false))
            via.texto(61, 86, QStringLiteral("0,00"));
        // The net amount uses the aggregates over all entries of the contract, including codes
        // that have no line of their own here.
        via.numero(63, 80, mascara, totalDoContrato(dados, "TotalCredito") - totalDoContrato(dados, "TotalDebito"));
    }

    TForm_ImpressaoViagem &dados;
    MolduraDoManifesto &via;
    const bool frete;
    // The number of manifests the whole trip has, which can be larger than the number printed in
    // this run.
    const int n;
    const QStringList observacoes;
    double valorDaImpressao = 0;
};

// Returns the first field of the first row, or an invalid QVariant when there is none, which toInt
// turns into 0. The value is copied before the shared ClientDataSet_Geral is closed, and any
// result held there before is lost.
QVariant consultaUnica(TForm_ImpressaoViagem &dados, const QString &sql, const QList<QPair<QString, QString>> &parametros)
{
    data::ClientDataSet &g = *dados.ClientDataSet_Geral;
    g.close();
    g.setCommandText(sql);
    for (const auto &[nome, valor] : parametros)
        g.setParam(nome, valor);
    g.open();
    const QVariant r = g.isEmpty() ? QVariant() : g.field(0)->value();
    g.close();
    return r;
}

} // namespace

// Prints from the current manifest to the last one in the dataset, then has the server mark them.
// The order matters: trip data and step count are read first, the form is printed, and marking
// follows only when the print went through.
bool Via0003(TForm_ImpressaoViagem &dados, bool visualizar, bool comValorDoFrete)
{
    data::ClientDataSet &manifestos = *dados.ClientDataSet_ViaManifestoNovo;
    const data::ClientDataSet &v = *dados.ClientDataSet_ViaNovo;
    // Checks the manifest under the cursor, before anything is read or printed. The later rows are
    // not tested here.
    if (aparado(manifestos, "Situacao") != QLatin1String("AGUARDANDO IMPRESSAO")) {
        ui::messageBox(QString::fromUtf8(ManifestoJaImpresso), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return false;
    }
    const QString filial = aparado(v, "Filial");
    const QString viagem = aparado(v, "NumeroDaViagem");
    // Counted in the database over the trip, not from the selected rows, because the form uses it
    // to recognise the trip's last manifest.
    const int n = consultaUnica(dados,
                                QStringLiteral("select count(manifesto) from viagemmanifesto where filial=:filial and "
                                               "numerodaviagem=:numerodaviagem "),
                                {{QStringLiteral("filial"), filial}, {QStringLiteral("numerodaviagem"), viagem}})
                      .toInt();
    // The form has two observation lines, so at most two are read, each cut to 90 characters.
    QStringList obs;
    {
        data::ClientDataSet &g = *dados.ClientDataSet_Geral;
        g.close();
        g.setCommandText(QStringLiteral("select Observacao from viagemobservacao where filial=:filial and "
                                        "numerodaviagem=:numerodaviagem order by linha LIMIT 2"));
        g.setParam(QStringLiteral("filial"), filial);
        g.setParam(QStringLiteral("numerodaviagem"), viagem);
        g.open();
        for (g.first(); !g.eof(); g.next())
            obs << g.field(0)->asString().left(90);
        g.close();
    }
    ConfiguracaoDaVia c;
    c.linhas = 72;
    c.colunas = 132;
    c.titulo = QStringLiteral("Viagem Numero.: ") + texto(v, "NumeroDaViagem");
    MolduraDoManifesto via(c, visualizar);
    // Saved before the counting loop below, which runs the cursor to the end.
    const int posicao = manifestos.recNo();
    auto volta = [&] {
        // a position is taken by walking: going to the row the cursor is on keeps its end flag
        manifestos.first();
        while (manifestos.recNo() < posicao && !manifestos.eof())
            manifestos.next();
    };
    // Counts the bills of all manifests still to be printed, matching the single step per bill
    // that the form reports to the wait window.
    int passos = 0;
    for (; !manifestos.eof(); manifestos.next())
        passos += conhecimentosAbertos(dados).recordCount();
    // Without this the manifest cursor would stay at the end after counting.
    volta();
    // Lives outside the callback because its lists and its flag are needed after the print is
    // over.
    std::optional<FormularioDoContrato> form;
    const ResultadoDaVia r = via.imprime(passos, [&](MolduraDoManifesto &m) {
        // Puts the cursor back and builds a new form each time the callback runs, so a repeated
        // run would start again from the same manifest with empty sums.
        volta();
        form.emplace(dados, m, comValorDoFrete, n, obs);
        form->imprime();
    });
    if (!foiImpressa(r))
        return false;
    // marked only now that the form went out: the manifests printed, and the contract whose
    // values this print carried
    const data::ClientDataSet &contrato = *dados.ClientDataSet_ContratoDeFrete;
    // The contract is marked when its amounts were really printed, not when the page showed
    // asterisks. Otherwise two empty texts go in place of its keys.
    const bool marcaContrato = form->valoresImpressos && temContrato(dados);
    // The arguments go by position: branch, trip, series, manifest numbers, then the two keys of
    // the contract. Series and numbers are joined with semicolons in the same order.
    shell::dmConexao().ConnectionBroker_Operacional->appServer().call(
        QLatin1String(server::MetodoMarcaFormularioImpresso),
        {filial, viagem, form->series.join(u';'), form->numeros.join(u';'), marcaContrato ? aparado(contrato, "Filial") : QString(),
         marcaContrato ? aparado(contrato, "Controle") : QString()});
    return true;
}

// ---- "0005" --------------------------------------------------------------------------------

namespace {

// The long form's heading on every page, and the fixed fields of its contract block.
print::layout::Text enderecoCortado(const char *tipo, const char *rua, const char *numero)
{
    using namespace print::layout;
    // Each part is cut before it is trimmed, so the result has at most 3 + 1 + 14 + 1 + 4 = 23
    // characters. From column 93 it ends by 115, clear of the city at 121.
    return trim(first(3, fld(tipo))) + " " + trim(first(14, fld(rua))) + "," + trim(first(4, fld(numero)));
}
const QList<print::layout::LayoutItem> &cabecalhoDoFormularioLongo()
{
    using namespace print::layout;
    static const QList<LayoutItem> t{
        cell(1, 58, trim(first(30, fld("NomeDoProprietario")))),
        cell(1, 93, enderecoCortado("TipoDeEnderecoProprietario", "EnderecoProprietario", "NumeroProprietario")),
        cell(1, 121, trim(first(12, fld("CidadeProprietario")))),
        cell(1, 138, fld("UfProprietario")),
        cell(2, 58, trim(first(30, fld("NomeDoMotorista")))),
        cell(2, 93, enderecoCortado("TipoDeEndereco", "Endereco", "Numero")),
        cell(2, 121, trim(first(12, fld("Cidade")))),
        cell(2, 138, fld("Uf")),
        cell(3, 61, trim(fld("Cnh"))),
        cell(3, 100, trim(fld("Rg"))),
        cell(4, 63, first(16, fld("CidadeVeiculo"))),
        cell(4, 85, first(8, fld("Marca"))),
        cell(4, 97, fld("Ano")),
        cell(4, 109, fld("Cor")),
        cell(4, 132, fld("Placa")),
        cell(5, 65, fld("Proprietario")),
        cell(5, 94, fld("Motorista")),
        cell(5, 125, fld("PrevisaoDeChegada")),
        cell(7, 81, fld("Serie") + " " + fld("Manifesto")),
        cell(7, 104, first(15, fld("CidadeOrigem"))),
        cell(7, 126, first(13, fld("CidadeDestino"))),
        cell(8, 59, fld("DataDoFormulario")),
        cell(8, 134, fld("PaginaDoFormulario")),
    };
    return t;
}
const QList<print::layout::LayoutItem> &contratoDoFormularioLongo()
{
    using namespace print::layout;
    static const QList<LayoutItem> t{
        cell(72, 39, fld("EmissaoDoContrato")),
        cell(73, 39, first(28, fld("CidadeOrigem"))),
        cell(73, 110, lit("MANIF: ") + fld("Serie") + " " + fld("Manifesto")),
        cell(74, 39, first(28, fld("CidadeDestino"))),
        cell(74, 110, fld("SiglaOrigem")),
        cell(75, 110, fld("SiglaDestino")),
        cell(76, 9, first(14, fld("Marca"))),
        cell(76, 30, first(15, fld("Cor"))),
        cell(76, 50, fld("Ano")),
        cell(76, 59, fld("PlacaDoContrato")),
        cell(76, 123, fld("PlacaDoContrato")),
        cell(76, 80, trim(first(30, fld("NomeDoMotorista")))),
        cell(77, 11, trim(first(25, fld("NomeDoMotorista")))),
        cell(77, 40, enderecoCortado("TipoDeEndereco", "Endereco", "Numero")),
        cell(77, 81, fld("Conferente")),
        cell(77, 120, fld("Arrumador")),
        cell(78, 9, trim(fld("Cnh"))),
        cell(78, 40, trim(fld("Rg"))),
        cell(79, 7, trim(first(30, fld("NomeDoProprietario")))),
        cell(79, 40, enderecoCortado("TipoDeEnderecoProprietario", "EnderecoProprietario", "NumeroProprietario")),
        cell(80, 10, fld("Motorista")),
        cell(80, 40, lit("CONTRATO N. ") + fld("ContratoDaViagem")),
    };
    return t;
}

// Prints one manifest on the long form: heading and rows on each page, totals after the last row,
// and the contract block at most once. As with the other form, an object serves a single print.
class FormularioLongo {
public:
    FormularioLongo(TForm_ImpressaoViagem &d, MolduraDoManifesto &m, QString previsao, bool primeiro)
        : dados(d), via(m), previsao(std::move(previsao)), primeiro(primeiro)
    {
    }

    // The pages work as in the form of 0003: heading first, then rows, then either the totals or a
    // new page. A manifest without bills still gets one page.
    void imprime()
    {
        data::ClientDataSet &cnh = conhecimentosAbertos(dados);
        double somaFrete = 0, somaCif = 0, somaFob = 0;
        int linhas = 0;
        cnh.first();
        for (;;) {
            cabecalho();
            // The contract goes on page 1 of the trip's lowest manifest number in the series.
            // Other manifests and later pages leave that area empty.
            if (via.pagina() == 1 && primeiro && temContrato(dados))
                blocoDoContrato();
            int linha = 11;
            for (; !cnh.eof() && linha <= 63; cnh.next(), ++linha, ++linhas) {
                via.texto(linha, 2, inicio(cnh, "Conhecimento", 8));
                via.texto(linha, 12, inicio(cnh, "NomeDoRemente", 25));
                via.texto(linha, 39, inicio(cnh, "NomeDoDestinatario", 21));
                via.texto(linha, 61, inicio(cnh, "Cidade", 10));
                via.texto(linha, 72, inicio(cnh, "Natureza", 11));
                via.texto(linha, 84, aparado(cnh, "NotaFiscal"));
                if (numero(cnh, "QtdeNf") > 1)
                    via.texto(linha, 91, QStringLiteral("+"));
                via.direitaAntes(linha, 107, formatado(QStringLiteral("###,##0.00"), numero(cnh, "ValorDaNota")));
                via.direitaAntes(linha, 114, formatado(QStringLiteral("######"), numero(cnh, "Peso")));
                via.direitaAntes(linha, 119, formatado(QStringLiteral("######"), numero(cnh, "Volumes")));
                via.direitaAntes(linha, 126, inicio(cnh, "Especie", 6));
                const double frt = numero(cnh, "FreteTotal");
                via.direitaAntes(linha, 138, formatado(QStringLiteral("###,##0.00"), frt));
                via.texto(linha, 139, inicio(cnh, "CifFob", 1));
                somaFrete += frt;
                // Here everything not marked CIF counts as FOB, so the two sums add up to the
                // total freight. The forms 0003 and 0008 leave other marks out of both.
                if (aparado(cnh, "CifFob") == QLatin1String("CIF"))
                    somaCif += frt;
                else
                    somaFob += frt;
                via.avancaEspera();
            }
            if (cnh.eof()) {
                totais(linha, linhas, somaFrete, somaCif, somaFob);
                break;
            }
            via.novaPagina();
        }
    }

private:
    // Built anew on each call because the page number is taken at that moment. The heading and the
    // contract block both use it, so a field defined here is available to both.
    FonteDaVia fonteDoFormulario() const
    {
        FonteDaVia fonte(dados);
        fonte.define(QStringLiteral("PrevisaoDeChegada"), previsao);
        // the form's own date, as the workstation prints it
        fonte.define(QStringLiteral("DataDoFormulario"), text::dateToStr(QDate::currentDate()));
        fonte.define(QStringLiteral("PaginaDoFormulario"), QString::number(via.pagina()));
        const data::ClientDataSet &c = *dados.ClientDataSet_ContratoDeFrete;
        fonte.define(QStringLiteral("EmissaoDoContrato"), data(c, "Emissao"));
        fonte.define(QStringLiteral("PlacaDoContrato"), texto(c, "Placa"));
        fonte.define(QStringLiteral("ContratoDaViagem"), texto(c, "Contrato"));
        return fonte;
    }

    void cabecalho() { imprimeTabela(via, fonteDoFormulario(), cabecalhoDoFormularioLongo()); }

    // The totals follow the last row, so their line varies. Freight, CIF and FOB are printed
    // without a flag, since this form takes none.
    void totais(int r, int linhas, double somaFrete, double somaCif, double somaFob)
    {
        via.texto(r, 2, QString(139, u'-'));
        const int l = r + 1;
        const double valorDasNotas = agregadoDosConhecimentos(dados, "ValorDaNotaTotal");
        via.texto(l, 2, QStringLiteral("Total de NF(s) ") + formaCurta(agregadoDosConhecimentos(dados, "TotalQtdeNf")));
        via.direitaAntes(l, 58, QStringLiteral("Total de CTRC(s) ") + formatado(QStringLiteral("######"), linhas));
        via.direitaAntes(l, 107, formatado(QStringLiteral("###,##0.00"), valorDasNotas));
        via.direitaAntes(l, 114, formatado(QStringLiteral("######"), agregadoDosConhecimentos(dados, "PesoTotal")));
        via.direitaAntes(l, 119, formatado(QStringLiteral("#####"), agregadoDosConhecimentos(dados, "VolumesTotal")));
        via.direitaAntes(l, 138, formatado(QStringLiteral("###,##0.00"), somaFrete));
        via.texto(l + 1, 120, QStringLiteral("CIF"));
        via.direitaAntes(l + 1, 138, formatado(QStringLiteral("###,##0.00"), somaCif));
        via.texto(l + 2, 120, QStringLiteral("FOB"));
        via.direitaAntes(l + 2, 138, formatado(QStringLiteral("###,##0.00"), somaFob));
        // Stands at a fixed line, wherever the totals fall. Goods worth 100,000.00 give 100,000 x
        // 0.0017 x 1.04 = 176.80.
        via.direitaAntes(65, 45, formatado(QStringLiteral("###,##0.00"), valorDasNotas * 0.0017 * 1.04));
    }

    // Writes the contract's entries, net amount, amount in words, observations and fixed fields.
    // The caller has already made sure that a contract exists.
    void blocoDoContrato()
    {
        const QString mascara = QStringLiteral("######0.00");
        // One line of the block: the entry's code, its line, an optional label and which side of
        // the entry is printed. A null label means that no text is written beside the amount.
        struct Entrada {
            const char *codigo;
            int linha;
            const char *rotulo;
            bool credito;
        };
        const Entrada entradas[] = {{"001", 82, nullptr, true},           {"009", 83, nullptr, false},
                                    {"002", 84, nullptr, false},          {"006", 85, "INSS       (-)", false},
                                    {"051", 86, "DESCARGA   (+)", true}, {"052", 87, "SEGURADORA (-)", false}};
        for (const Entrada &e : entradas) {
            const std::optional<LancamentoDoContrato> l = lancamentoDoContrato(dados, e.codigo);
            if (!l) {
                // A missing entry prints as zero and without its label, so the label shows up only
                // together with a real entry.
                via.numero(e.linha, 57, mascara, 0);
                continue;
            }
            if (e.rotulo) {
                const QString rotulo = QLatin1String(e.rotulo);
                // Ends the label one blank column short of the amount: the 14 characters of the
                // INSS label start at column 42 and end at 55.
                via.texto(e.linha, 57 - int(rotulo.size()) - 1, rotulo);
            }
            via.numero(e.linha, 57, mascara, e.credito ? l->credito : l->debito);
        }
        const double credito = totalDoContrato(dados, "TotalCredito");
        // Net of all entries of the contract, so it also covers codes that are not in the table
        // above.
        via.numero(88, 57, mascara, credito - totalDoContrato(dados, "TotalDebito"));
        const QString extenso = shell::ValorPorExtenso(credito);
        // Cut by characters, not at a word: the first 65 go on one line, the next 65 on the other,
        // and anything beyond 130 is not printed.
        via.texto(91, 2, extenso.left(65));
        via.texto(92, 2, extenso.mid(65, 65));
        data::ClientDataSet &obs = *dados.ClientDataSet_ContratoDeFreteObs;
        if (!obs.active())
            obs.open();
        int linha = 82;
        for (obs.first(); !obs.eof(); obs.next())
            via.texto(linha++, 75, texto(obs, "Observacao"));
        imprimeTabela(via, fonteDoFormulario(), contratoDoFormularioLongo());
        via.direitaAntes(80, 85, formatado(QStringLiteral("######"), agregadoDosConhecimentos(dados, "PesoTotal")));
        via.direitaAntes(80, 126, formatado(QStringLiteral("######"), agregadoDosConhecimentos(dados, "PesoCubadoTotal")));
    }

    TForm_ImpressaoViagem &dados;
    MolduraDoManifesto &via;
    const QString previsao;
    const bool primeiro;
};

} // namespace

// Prints the manifest the cursor is on and moves to no other. Unlike 0003 it neither checks the
// manifest's situation nor marks it as printed.
bool Via0005(TForm_ImpressaoViagem &dados, bool visualizar)
{
    const data::ClientDataSet &v = *dados.ClientDataSet_ViaNovo;
    const data::ClientDataSet &m = *dados.ClientDataSet_ViaManifestoNovo;
    ConfiguracaoDaVia c;
    c.linhas = 102;
    c.colunas = 141;
    c.titulo = QStringLiteral("Viagem ") + texto(v, "NumeroDaViagem");
    MolduraDoManifesto via(c, visualizar);
    // Opens the bills if needed, so they are ready for the form and its aggregates as well as for
    // the step count.
    const int passos = conhecimentosAbertos(dados).recordCount();
    const ResultadoDaVia r = via.imprime(passos, [&](MolduraDoManifesto &mo) {
        // This and the next query share ClientDataSet_Geral. They can follow each other because
        // each one copies its result and closes the dataset.
        const QString previsao = previsaoDeChegadaDoManifesto(dados);
        const QVariant menor = consultaUnica(dados,
                                             QStringLiteral("Select Min(Manifesto) From ViagemManifesto where Filial=:Filial and "
                                                            "NumeroDaViagem=:NumeroDaViagem and Serie=:Serie"),
                                             {{QStringLiteral("Filial"), aparado(v, "Filial")},
                                              {QStringLiteral("NumeroDaViagem"), aparado(v, "NumeroDaViagem")},
                                              {QStringLiteral("Serie"), aparado(m, "Serie")}});
        // Compared as text after trimming, so the two must be written alike: 7 and 007 would not
        // match. If the query finds nothing the text is empty, and a numbered manifest doesn't
        // count as the first.
        const bool primeiro = menor.toString().trimmed() == aparado(m, "Manifesto");
        FormularioLongo(dados, mo, previsao, primeiro).imprime();
    });
    return foiImpressa(r);
}

// Ties the codes to their print functions. It has to run before a manifest with one of these codes
// is printed, and a second run keeps what is already registered.
void registraViasDePreImpresso()
{
    auto define = [](const char *codigo, LayoutDeManifesto l) {
        // a layout a test or another library set first stays
        LayoutDeManifesto anterior = defineLayoutDeManifesto(QLatin1String(codigo), l);
        if (anterior)
            defineLayoutDeManifesto(QLatin1String(codigo), anterior);
    };
    define("0003", [](TForm_ImpressaoViagem &d, const ArgumentosDoManifesto &a) { return Via0003(d, a.visualizar, a.comValorDoFrete); });
    define("0004", [](TForm_ImpressaoViagem &d, const ArgumentosDoManifesto &a) {
        return ViaDeNotas(d, a.visualizar, a.comValorDoFrete, NumeroNaVia::Via0004);
    });
    // The freight flag is dropped here, because this form prints freight in any case.
    define("0005", [](TForm_ImpressaoViagem &d, const ArgumentosDoManifesto &a) { return Via0005(d, a.visualizar); });
    // Same print as 0004; the last argument alone changes when the bill number is shown.
    define("0007", [](TForm_ImpressaoViagem &d, const ArgumentosDoManifesto &a) {
        return ViaDeNotas(d, a.visualizar, a.comValorDoFrete, NumeroNaVia::Via0007);
    });
}

} // namespace cv::manifests::printouts
