/*
 * Builds texts, conditions and cells as lambdas that read the record or the session only while a
 * layout is being printed, so a layout table can be defined before any bill is loaded. For layouts
 * with statements of their own, layoutDeTextoComConsultas makes a source from the holder, lets
 * preparaConsultasGerais attach a list and two look-ups, and only then prints. The list's
 * statement runs at once; the look-ups run when called. All of them work on the holder's shared
 * datasets.
 */
#include "billoflading/printouts/FormulariosDoConhecimento.h"

#include "billoflading/printouts/Cnh.h"
#include "billoflading/printouts/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "shell/Config.h"
#include "shell/Diversos.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;

namespace {

// The columns of the dataset's first row after opening it with the statement; empty when none.
QStringList primeiraLinhaGeral(data::ClientDataSet *ds, const char *sql, const QList<std::pair<QString, QString>> &params)
{
    // The general datasets are reused by several statements, so the previous one is closed before
    // its text and parameters are replaced.
    ds->close();
    ds->setCommandText(QString::fromUtf8(sql));
    for (const auto &[nome, valor] : params)
        ds->setParam(nome, valor);
    ds->open();
    QStringList linha;
    if (!ds->isEmpty())
        for (int i = 0; i < ds->fieldCount(); ++i)
            linha << ds->field(i)->asString();
    // The dataset stays open on return; preparaConsultasGerais ignores this row and uses the open
    // dataset as its list.
    return linha;
}

const FonteDoConhecimento &fonteDoFormulario(const LayoutContext &c)
{
    // Casting the pointer gives null for another kind of source, which becomes a LayoutError
    // instead of a std::bad_cast.
    const auto *f = dynamic_cast<const FonteDoConhecimento *>(&c.source);
    if (!f)
        throw LayoutError("a bill of lading layout printed without its print data");
    return *f;
}

} // namespace

// ClientDataSet_CtrcImpNova must already hold the bill, since its key is read here at once. The
// form must outlive the source, because the look-ups keep a pointer to it.
void preparaConsultasGerais(TForm_Cnh &form, FonteDoConhecimento &fonte)
{
    data::ClientDataSet *registro = form.ClientDataSet_CtrcImpNova;
    const auto campo = [registro](const char *nome) { return registro->fieldByName(QLatin1String(nome))->asString(); };
    data::ClientDataSet *notas = form.ClientDataSet_Geral;
    primeiraLinhaGeral(notas, consulta::NotasDaTabela,
                       {{QStringLiteral("FilialLancamento"), campo("FilialLancamento")}, {QStringLiteral("Controle"), campo("Controle")}});
    fonte.addList(NotasDaTabelaDoConhecimento, notas);
    TForm_Cnh *f = &form;
    // Captured by value, as f and campo are locals that are gone when the look-up runs. Tabela and
    // Vigencia are therefore read from the record at that moment.
    fonte.addLookup(InicioDaVigenciaDaTabela, [f, campo] {
        return primeiraLinhaGeral(f->ClientDataSet_Geral1, consulta::InicioDaVigencia,
                                  {{QStringLiteral("Tabela"), campo("Tabela")}, {QStringLiteral("Vigencia"), campo("Vigencia")}});
    });
    fonte.addLookup(DescricaoDoServicoDoConhecimento, [f, campo] {
        return primeiraLinhaGeral(f->ClientDataSet_Geral, consulta::DescricaoDoServico,
                                  {{QStringLiteral("Servico"), campo("Servico").trimmed()}});
    });
}

LayoutDeConhecimento layoutDeTextoComConsultas(const TextLayout &(*tabela)())
{
    // Only the function pointer is kept, so the layout table is asked for at each print and not at
    // registration.
    return [tabela](TForm_Cnh &form, const ArgumentosDoLayout &argumentos) {
        FonteDoConhecimento fonte = fonteDoHolder(form, argumentos);
        preparaConsultasGerais(form, fonte);
        return printLayout(tabela(), fonte, argumentos.visualizar);
    };
}

Text daSessao(QString shell::TConfig::*campo)
{
    // The session is read at each evaluation, so a changed field shows in the next print even if
    // the layout was built earlier.
    return Text([campo](const LayoutContext &) { return shell::Config().*campo; });
}

Cond daInstalacao(bool (*regra)(const QString &, const QString &))
{
    // Both strings go to the rule as stored; trimming them or not is up to the rule.
    return Cond([regra](const LayoutContext &) { return regra(shell::Config().NomeFantasia, shell::Config().Filial); });
}

Text textoDaLista(const QString &lista, const QString &campo, const QString &antes, const QString &depois, int desde)
{
    return Text([=](const LayoutContext &c) {
        QString texto;
        // `depois` follows the last row too: rows 12, 34 and 56 with an empty `antes`, "/" and
        // `desde` 1 give "34/56/". A start at or past the row count gives an empty text.
        for (int r = desde; r < c.source.rowCount(lista); ++r)
            texto += antes + c.source.rowText(lista, r, campo).trimmed() + depois;
        return texto;
    });
}

Text tituloComNumeroAparado()
{
    // Only the number is trimmed, so the blank that ends the prefix stays: "CTRC NR: " and " 123 "
    // give "CTRC NR: 123".
    return Text([](const LayoutContext &c) { return fonteDoFormulario(c).argumentos().prefixoDoTrabalho; })
        + trim(fld(QStringLiteral("Conhecimento")));
}

Cond numeroMenorQue(const QString &campoA, const QString &campoB)
{
    return Cond([campoA, campoB](const LayoutContext &c) { return c.source.number(campoA) < c.source.number(campoB); });
}

Cell razao(int linha, int coluna, const QString &mascara, Num dividendo, Num divisor, double fator)
{
    // With 30, 200 and a factor of 100 the result is 30 / 200 * 100 = 15.
    const Num quociente([dividendo, divisor, fator](const LayoutContext &c) { return dividendo(c) / divisor(c) * fator; });
    return cell(linha, coluna, masked(mascara, quociente)).when(Cond([divisor](const LayoutContext &c) { return divisor(c) != 0; }));
}

} // namespace cv::billoflading::printouts
