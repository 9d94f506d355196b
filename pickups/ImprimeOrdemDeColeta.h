#pragma once
// Printing a pickup order by its branch's layout code: the order is loaded into TForm_Col and
// handed to every layout whose code matches, each code of the table compared on its own. The
// callers record the print themselves; they do so only when the outcome says it printed.

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace cv::print::layout { struct TextLayout; }
namespace cv::shell { struct TConfig; }

namespace cv::pickups {

class TForm_Col;

struct ResultadoDaImpressao {
    enum Situacao {
        Impressa,        // every layout that ran printed or previewed
        NaoEncontrada,   // no order of that key ("Coleta não Encontrada" was shown)
        SemLayout,       // no layout for that code: nothing printed, nothing shown
        Falhou,          // loading or a layout failed; `mensagem` says why
    };
    Situacao situacao = SemLayout;
    QString mensagem;
    bool imprimiu() const { return situacao == Impressa; }
};

// Loads the order (FilialLancamento, Controle) anew and runs the layout of CodigoDoLayout, with
// Visualizar True for the preview. With `horaDaImpressao` the loaded DataHoraImpressao takes that
// value first, so a caller that records the print afterwards prints the time it stores.
ResultadoDaImpressao ImprimeOrdemDeColeta(const QString &FilialLancamento, const QString &Controle,
                                          const QString &CodigoDoLayout, bool Visualizar,
                                          std::optional<QDateTime> horaDaImpressao = std::nullopt);

// Loads the order into the holder without printing, as the e-mail of an order does: false when
// no order has that key. Errors of the server reach the caller.
bool CarregaColetaParaImpressao(const QString &FilialLancamento, const QString &Controle);

// The same for a screen's print button: a failure the dispatcher did not already tell the user is
// shown once with its message.
ResultadoDaImpressao ImprimeOrdemDeColetaDizendoAFalha(const QString &FilialLancamento, const QString &Controle,
                                                      const QString &CodigoDoLayout, bool Visualizar,
                                                      std::optional<QDateTime> horaDaImpressao = std::nullopt);

// A layout: prints the order loaded in the holder; false when its output failed (the print
// message hook has said why). The page reports get True for their preview.
using LayoutDeColeta = std::function<bool(TForm_Col &, bool visualizar)>;

// The layout codes in the order the dispatcher compares them.
const QStringList &codigosDeLayoutDeColeta();
// Sets the layout of a code of the table and returns the one it replaces (an empty function: the
// layout is not built yet, and that code prints nothing).
LayoutDeColeta defineLayoutDeColeta(const QString &codigo, LayoutDeColeta layout);

// Runs a table layout over the holder's print data: the order's fields, the lists
// "SQLDataSet_ColetaObservacao", "SQLDataSet_ClienteColetaImp" and "SQLDataSet_ColetaImpCubagem".
bool imprimeLayoutDeTexto(const print::layout::TextLayout &layout, TForm_Col &form, bool visualizar);

namespace instalacao {
// The installation that also prints layout 0001 for every order of its branch "03": the name
// compared exactly as stored, without trimming.
bool imprimeTambemLayout0001(const shell::TConfig &c, const QString &filialLancamento);
} // namespace instalacao

// Start-up: the holder's class in the screen registry, as the other screens are.
void registraImpressaoDeColeta();

} // namespace cv::pickups
