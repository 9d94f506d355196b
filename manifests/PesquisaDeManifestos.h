#pragma once
// The search panel of the manifest list screens (printing, check listing, the MDF-e print dialog):
// origin and destination branches by the user's rights, a period and, where the screen has it, a
// search by trip number. Each screen names the widgets and gives the captions; the panel lays
// them in two rows the screen places, and keeps the lists' rules. The dates, the button and the
// trip number are the screen kit's (shell/PainelDePesquisa.h).

#include "platform/data/DataSetModel.h"
#include "shell/PainelDePesquisa.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace cv::data { class ClientDataSet; }

namespace cv::manifests {

struct PesquisaDeViagem;

struct TextosDaPesquisaDeManifestos {
    QString origem = QStringLiteral("Origem"), destino = QStringLiteral("Destino");
    QString periodo;  // before the first date; no caption when empty
    QString ate;      // between the two dates; no caption when empty
    const char *dataInicial = "DateEdit_Inicial", *dataFinal = "DateEdit_Final";
    // The trip search's button ("BitBtn_PesquisarViagem"); the screen has no trip search when empty.
    QString pesquisarViagem;
    // Whether choosing the trip search also turns the dates off.
    bool viagemDesligaAsDatas = true;
};

// A child of the screen: its own signals stop with it.
class PesquisaDeManifestos : public QObject {
public:
    // Makes the widgets on `tela` in the screen's tab order: the period row, then the trip row;
    // the origin's change and exit and the trip box are wired here.
    PesquisaDeManifestos(QWidget *tela, const TextosDaPesquisaDeManifestos &textos);

    QComboBox *origem, *destino;
    QDateEdit *inicio, *fim;
    QPushButton *pesquisar;
    QCheckBox *viagem = nullptr;
    QLineEdit *numeroDaViagem = nullptr;
    QPushButton *pesquisarViagem = nullptr;
    // Origin to the "Pesquisar" button, stretched; the trip box, number and button, open at the
    // end for the screen's own controls.
    QHBoxLayout *linhaDoPeriodo, *linhaDaViagem = nullptr;

    // Opens `filial` on the branches and fills both lists with "TODAS AS ORIGENS"/"TODOS OS
    // DESTINOS" and every branch; then the trip search's widgets as the box says.
    void abre(data::ClientDataSet *filial);
    void origemMudou();  // no destination until the origin is left
    void origemSaiu();   // the destinations the user's rights allow, keeping the chosen one
    // The chosen origin and destination; empty for "all".
    QString origemEscolhida() const;
    QString destinoEscolhido() const;
    void viagemClick();  // the box switches between the two searches
    // Leaving the trip number: zero-padded; a text that is not a number is refused (false).
    bool viagemSaiu();
    // Leaving the trip number runs viagemSaiu, unless the click went to the box or to `fechar`.
    void ligaSaidaDaViagem(QWidget *fechar);

private:
    shell::PainelDePesquisa *m_painel;
    QStringList m_filiais;
    bool m_viagemDesligaAsDatas;
};

// Opens `ds` on the search, under the wait window when `espera` says something.
void abrePesquisa(data::ClientDataSet *ds, const PesquisaDeViagem &p, const QString &espera = {});
// Opens `ds` as it stands, under the wait window when `espera` says something; rethrows.
void abreComEspera(data::ClientDataSet *ds, const QString &espera);

// The manifests listed by the printing and check-listing screens: origin, trip, series,
// manifest, destination, emission, plate and situation.
QList<data::DataSetModel::Column> colunasDaListaDeManifestos();

// The "Configurar" button: the printer dialog.
void ligaConfiguracaoDaImpressora(QAbstractButton *configurar, QWidget *tela);

} // namespace cv::manifests
