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
// "Pesquisar por:" with the kinds in `itens`, the text and its button; choosing a kind clears
// the text, and the kind `itemCnpj` masks it as a CNPJ. The caller connects the button.
PainelDePesquisa CriaPainelDePesquisa(const QStringList &itens, const QString &itemCnpj);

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
