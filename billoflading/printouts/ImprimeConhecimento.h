#pragma once
// Printing a bill of lading on its branch's pre-printed form, chosen by a four-character layout
// code: the bill's print data is loaded into TForm_Cnh and the layout of the code runs; the codes
// are compared exactly, one by one, in the table's order.
//
// Contract with the callers (the invoice entry's print step, the batch of bills awaiting print):
// number the bill first (the number is printed), call, and mark the bill "DOCUMENTO IMPRESSO"
// only when the outcome says it printed. A code whose layout is not built yet answers SemLayout
// and prints nothing.

#include <QString>
#include <functional>

namespace cv::billoflading::printouts {

class TForm_Cnh;

struct ResultadoDaImpressaoDoConhecimento {
    enum Situacao {
        Impresso,        // the layout printed it or showed the preview
        NaoEncontrado,   // no bill of that key ("Controle não Encontrado para Impressão" was shown)
        SemLayout,       // no layout for that code: nothing printed, nothing shown
        Falhou,          // loading or the layout failed; `mensagem` is the server's or the printer's
    };
    Situacao situacao = SemLayout;
    QString mensagem;
    bool imprimiu() const { return situacao == Impresso; }
};

// Loads a bill's print data into the holder (ImpressaoDeCtrcNovo, then ClientDataSet_CtrcImpNova
// opened); false when no row came back. Server failures throw.
bool CarregaDadosDeImpressao(TForm_Cnh &form, const QString &FilialLancamento, const QString &Controle);

// PercentualDoFrete: the share of the freight amounts the layouts that take it print (100 prints
// them as stored); the others always get 100.
ResultadoDaImpressaoDoConhecimento ImprimeConhecimento(const QString &FilialLancamento, const QString &Controle,
                                                       const QString &CodigoDoFormulario, double PercentualDoFrete);

// What the dispatch table hands a layout besides the holder.
struct ArgumentosDoLayout {
    QString prefixoDoTrabalho;   // the job's title before the bill's Conhecimento ("CTRC NR: ")
    double percentual = 100;     // PercentualDoFrete for the layouts that take it, else 100
    bool visualizar = false;     // preview instead of print
    QString modo;                // the minuta report 0063: "Visualizar" or "Imprimir"
};

// A layout: prints the bill loaded in the holder; false when its output failed (the print
// message hook has said why).
using LayoutDeConhecimento = std::function<bool(TForm_Cnh &, const ArgumentosDoLayout &)>;

enum class ArgumentoDoLayout { Nenhum, Percentual, Visualizacao, Modo };
struct CodigoDoConhecimento {
    QString codigo;
    QString prefixoDoTrabalho;
    ArgumentoDoLayout argumento;
};
// The dispatch table: every code in the order of comparison.
const QList<CodigoDoConhecimento> &codigosDoConhecimento();

// Sets the layout of a code of the table and returns the one it replaces (an empty function: no
// layout, and that code prints nothing). Start-up installs the built layouts (LayoutsDoConhecimento).
LayoutDeConhecimento defineLayoutDeConhecimento(const QString &codigo, LayoutDeConhecimento layout);

// Start-up: the holder's class in the screen registry, as the other screens are.
void registraImpressaoDeConhecimento();

} // namespace cv::billoflading::printouts
