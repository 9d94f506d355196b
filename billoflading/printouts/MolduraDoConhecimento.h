#pragma once
// The frame every dot-matrix layout of a bill of lading shares, on the text-layout interpreter
// (platform/print/TextLayout.h): one job per call with the layout's page settings and the title
// of the dispatch table followed by the bill's Conhecimento, the blocks in table order, a new page
// where a layout says so, then the job closed to the spooler (raw ESC/P to the queue for Epson)
// or to the preview. Everything a layout table needs beyond the interpreter is here.
//
// Texts: a field prints as the record gives it (fixed texts keep their blanks; dates
// "dd/mm/yyyy", with the time unless midnight; reals in their shortest form). first(n, ...) cuts,
// trim(...) trims. A layout that sets the program-wide short date format to "dd/mm/yyyy" needs
// nothing: dates print so already, and no layout changes a process-wide format.
//
// Adding a layout code (the dispatch table in ImprimeConhecimento.cpp already lists every code):
// 1. write its table in a file of its own, LayoutNNNN.cpp, as `const TextLayout &layoutNNNN()`,
//    with paginaDoConhecimento() and the helpers below (Layout0001.cpp is the example); file-local
//    helpers take names of their own (the folder builds in unity batches), and the file joins
//    cv_billoflading_impressao in CMakeLists.txt;
// 2. declare it in LayoutsDoConhecimento.h and add its line to the table of
//    layoutDoConhecimentoConstruido() in LayoutsDoConhecimento.cpp;
// 3. test it from a record made in memory (tests/LayoutsDoConhecimentoTest.cpp shows how) with a
//    golden page in tests/golden/ and its edge cases as rows of a table.
// A page report registers a LayoutDeConhecimento of its own on the same line instead.

#include "billoflading/printouts/ImprimeConhecimento.h"
#include "platform/print/DataSetLayoutSource.h"

#include <QHash>
#include <initializer_list>
#include <utility>

namespace cv::data { class ClientDataSet; struct Param; }

namespace cv::billoflading::printouts {

namespace lay = cv::print::layout;

// The nested lists of the print record.
inline const QString NotasDoConhecimento = QStringLiteral("SQLDataSet_CtrcNfImpNova");            // NotaFiscal, ValorDaNota, Volumes, Peso
inline const QString ObservacoesDoConhecimento = QStringLiteral("SQLDataSet_CtrcObsImpNova");     // Observacao

// The masks the forms print amounts, rates and weights with.
inline const QString MascaraValor = QStringLiteral("###,##0.00");
inline const QString MascaraAliquota = QStringLiteral("##0.00");
inline const QString MascaraPeso = QStringLiteral("###,##0");
inline const QString MascaraValorDaNota = QStringLiteral("#,###,##0.00");

// Columns, by position, of the client datasets of the holder (ClientDataSet_Remetente,
// _Destinatario, _Consignatario; _ResponsavelPeloFrete adds Fantasia and Condicao).
enum ColunaDoCliente { Cnpj, Inscricao, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, Fantasia, Condicao };

// What a bill's layout reads: the print record and its nested lists, the arguments of the dispatch
// table, the installation's rules as named predicates, and the holder's further datasets opened
// with parameters taken from the record (see consultaDoCnh).
class FonteDoConhecimento : public lay::DataSetLayoutSource {
public:
    // The first row of a holder dataset opened with these parameters; empty when none.
    using Consulta = std::function<QStringList(const QString &dataSet, const QList<std::pair<QString, QString>> &params)>;

    FonteDoConhecimento(data::ClientDataSet *registro, ArgumentosDoLayout argumentos, Consulta consulta);
    const ArgumentosDoLayout &argumentos() const { return m_argumentos; }

    // A name made by consultaDoCnh runs once per print; other names as DataSetLayoutSource.
    QStringList lookup(const QString &name) const override;

private:
    ArgumentosDoLayout m_argumentos;
    Consulta m_consulta;
    mutable QHash<QString, QStringList> m_lidas;
};

// The source of a print over the holder: its consultas open the holder's datasets and leave them
// open, as the layouts that read them left them; the installation predicates of Instalacao.h.
FonteDoConhecimento fonteDoHolder(TForm_Cnh &form, const ArgumentosDoLayout &argumentos);

// Runs a table layout over the holder's print data, previewing when the arguments say so.
bool imprimeLayoutDoConhecimento(const lay::TextLayout &layout, TForm_Cnh &form, const ArgumentosDoLayout &argumentos);
// The dispatcher's entry for a table layout.
LayoutDeConhecimento layoutDeTexto(const lay::TextLayout &(*tabela)());

// ---- page --------------------------------------------------------------------------------
// Epson, no preview, spooler on, port test off; the title is the dispatch table's prefix and the
// bill's Conhecimento.
lay::LayoutPage paginaDoConhecimento(int linhas, int colunas, print::Pitch pitch, print::LinesPerInch lpi);
lay::Text tituloDoTrabalho();

// ---- texts -------------------------------------------------------------------------------
// The trimmed parts joined by one blank each; an empty part still gives its blank.
lay::Text linhaDeEndereco(QList<lay::Text> partes);
// The same over fields of the record ({"TipoDeEnderecoRemetente", "EnderecoRemetente", ...}).
lay::Text linhaDeEnderecoDe(std::initializer_list<const char *> campos);
// "X" (or `marca`) at a box of the form when the condition holds.
lay::Cell marca(int linha, int coluna, lay::Cond quando, const QString &marca = QStringLiteral("X"));

// ---- numbers -----------------------------------------------------------------------------
// The amount times PercentualDoFrete over 100 (layouts that take the percentage; the others get 100),
// whatever the value: 0 prints zero. A layout with a rule of its own for 0 or less says so in its
// table.
lay::Num comPercentual(const lay::Num &valor);
lay::Cond maiorQueZero(const QString &campo);

// ---- decisions ---------------------------------------------------------------------------
// Two fields of the record with the same text, compared exactly.
lay::Cond mesmoTexto(const QString &campoA, const QString &campoB);
// The freight payer is neither the sender nor the consignee (CNPJs compared exactly).
lay::Cond pagadorSeparado();
// The bill has a redispatch record (FilialLancamentoRedespacho not null).
lay::Cond temRedespacho();

// ---- the holder's further datasets -------------------------------------------------------
// The look-up name of a holder dataset opened with parameters from fields of the record:
// consultaDoCnh("ClientDataSet_Consignatario", {{"Cnpj", "CnpjResponsavelPeloFrete"}}).
QString consultaDoCnh(const QString &dataSet, std::initializer_list<std::pair<const char *, const char *>> parametroCampo);
// Column `coluna` (from 0) of that dataset's first row; empty when it found none.
lay::Text daConsulta(const QString &consulta, int coluna);

// A new page after the last block, for the layouts that ask for one.
lay::Custom novaPagina();

// ---- lists -------------------------------------------------------------------------------
// Observation lines from `primeira` to `ultima`, one per line, cut to `largura` at `coluna`.
lay::Lines observacoesDoConhecimento(int primeira, int ultima, int coluna, int largura, int estilo = 0);

// ---- the general dataset, the session and joined notes ----------------------------------
// The look-up name of ClientDataSet_Geral opened with the statement `sql` (known by `nome`) and
// parameters from fields of the record; a field written trimmed("Campo") goes trimmed.
QString consultaGeralDoCnh(const QString &nome, const char *sql,
                           std::initializer_list<std::pair<const char *, const char *>> parametroCampo);
QString consultaGeralDoCnh(const QString &nome, const char *sql, const QList<std::pair<QString, QString>> &parametroCampo);
QString trimmed(const QString &campo);
// A parameter that takes the bill's first note trimmed instead of a field.
inline const QString PrimeiraNotaAparada = QStringLiteral("@PrimeiraNotaAparada");
// The dataset name and statement of a consultaGeralDoCnh name ("ClientDataSet_Geral:Setor"); empty
// statement for another name.
QString comandoDaConsultaGeral(const QString &dataSet);
// Whether that look-up found a row.
lay::Cond achou(const QString &consulta);
// Every row ClientDataSet_Geral holds after its last look-up, as a list (a layout that reads
// more than the first row looks it up, then walks this).
inline const QString LinhasDaConsultaGeral = QStringLiteral("ClientDataSet_Geral.linhas");
// The server's clock as "hh:mm:ss", asked once per print (a form that prints the time of the
// print reads it so, never the workstation's).
inline const QString HoraDoServidor = QStringLiteral("HoraDoServidor");

// What a layout reads of the session: the installation and branch its rules compare, the
// branch's city and the tax regime.
struct SessaoDoLayout {
    QString nomeFantasia;
    QString filial;
    QString cidade;
    QString regimeDeApuracao;
};
// Gives the source the session's texts (daSessao) and the installation predicates of Instalacao.h.
void defineSessao(FonteDoConhecimento &fonte, const SessaoDoLayout &sessao);
// "Cidade" or "RegimeDeApuracao" of the session.
lay::Text daSessao(const QString &campo);

// The bill's notes from row `desde` (from 0) to row `ate` (-1: the last), each in the form
// `forma` gives it, joined.
lay::Text notasJuntas(int desde, int ate, std::function<QString(const QString &nota)> forma);

// ---- the session as one look-up, general datasets with their statement, weight brackets ---
// The session record as a look-up (fonteDoHolder fills it; tests add their own).
inline const QString SessaoDoConhecimento = QStringLiteral("SessaoDoConhecimento");
enum ColunaDaSessao { CidadeDaSessao, RegimeDaSessao };
lay::Text daSessao(ColunaDaSessao coluna);
// The weight brackets of the holder as a list, in the order of their statement; the look-up
// AbreFaixasDePeso opens them when the dispatcher did not.
inline const QString FaixasDePeso = QStringLiteral("ClientDataSet_IcmsCabrunelCE");
inline const QString AbreFaixasDePeso = QStringLiteral("AbreFaixasDePeso");
// A general dataset of the holder (ClientDataSet_Geral, _Geral1) given `comando` and opened
// with parameters from fields of the record; read with daConsulta.
QString consultaComComandoDoCnh(const QString &dataSet, const char *comando,
                           std::initializer_list<std::pair<const char *, const char *>> parametroCampo);

// ---- texts shared by the 120- to 142-column forms ----------------------------------------
// ClasseCfop "." Cfop.
lay::Text cfopDoConhecimento();
// The month of a date's text by its characters 4-5, "01" to "12", in capitals without accents
// ("MARCO"); empty for anything else. Day and year are mid(1, 2, ...) and mid(7, 10, ...).
lay::Text mesPorExtenso(const lay::Text &data);
// First 3 of the type of street, first `rua` of the street, first 5 of the number, each trimmed.
lay::Text linhaCurtaDe(const char *tipo, const char *endereco, const char *numero, int rua = 26);
// Type, blank, street, ", ", number (each trimmed), cut to 37 and trimmed again.
lay::Text linhaComVirgulaDe(const char *tipo, const char *endereco, const char *numero);
// NotaFiscal of the first note row as stored.
lay::Text primeiraNota();
// NotaFiscal of the note rows from `desde` (0 the first), each between `antes` and `depois`,
// trimmed unless `comoEstao`.
lay::Text notasJuntas(int desde, const QString &antes, const QString &depois = {}, bool comoEstao = false);
// Observations of `partes` lines of `largura` characters each, from `primeira`; none starts
// after `ultimoInicio`.
lay::Lines observacoesEmPartes(int primeira, int ultimoInicio, int coluna, int largura, int partes);
// The document's digits (14 of a CNPJ, 11 of a CPF); empty for any other form.
lay::Text documentoSemMascara(const lay::Text &documento);
// The tax-transparency text of the bill's total, ICMS and rate under the session's regime.
lay::Text textoDaTransparencia();

// ---- numbers of the reduced-percentage reprints ------------------------------------------
// PercentualDoFrete / 100, or 1 when it is 0 or less.
lay::Num fatorDaReimpressao();
lay::Num somaDe(QList<lay::Num> parcelas);

} // namespace cv::billoflading::printouts
