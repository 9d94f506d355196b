#pragma once
// The client-table search that several freight-table screens offer alike: the "search by"
// panel and the query by fantasy name, company name or CNPJ.

#include <QString>
#include <QStringList>

class QComboBox;
class QPushButton;
class QTableView;
class QWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::ui { class MaskEdit; }

namespace cv::freight {

struct PainelDePesquisa {
    QWidget *painel;
    QComboBox *por;
    ui::MaskEdit *texto;
    QPushButton *pesquisar;
};
// "Pesquisar por:" with the kinds in `itens`, the text and its button. Choosing a kind or
// entering the text clears it, and the kind `itemCnpj` masks it as a CNPJ; leaving it with
// eleven digits in that mask makes it a CPF. With `validaAoSair`, leaving a name shorter than
// three characters says so and takes the focus back (the button and the kind list make their
// own check). The caller connects the button.
PainelDePesquisa CriaPainelDePesquisa(const QStringList &itens, const QString &itemCnpj, bool validaAoSair = false);

// The CNPJ kind's text masked by the digits typed: a CPF up to eleven, a CNPJ above.
void AjustaMascaraAosDigitos(ui::MaskEdit &texto);

// A client key typed into the CNPJ mask: entering clears it, leaving it with eleven digits makes
// it a CPF.
void CnpjLimpoAoEntrar(ui::MaskEdit &texto);

// The read-only grid of the general tables listed in `ds`: name and registration date.
QTableView *CriaGradeDaTabelaGeral(QWidget *pai, data::ClientDataSet *ds);

enum class PesquisaPor { Fantasia, RazaoSocial, Cnpj };

// Opens `ds` with the client tables whose client matches `digitado` (a name by its start, a
// CNPJ whole). `base` is the select up to its "where " over CLIENTE Cli and TABELADEFRETE Tab;
// `juncao` adds conditions after theirs. Too short a name, or a blank one, opens nothing;
// `naoEncontrado` is shown when nothing matched.
void PesquisaTabelasDeClientes(data::ClientDataSet &ds, PesquisaPor por, const QString &digitado, const QString &base,
                               const QString &juncao, const QString &naoEncontrado);

} // namespace cv::freight
