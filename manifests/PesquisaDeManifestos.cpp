/*
 * Builds the search widgets that several manifest screens share and keeps the rules between them.
 * The branches are read once into a list; picking an origin empties the destinations, and leaving
 * the origin refills them from that list according to the user's rights. The trip box, where a
 * screen has one, decides which of the two searches is enabled. The free functions below open a
 * dataset on a prepared query, with or without a wait window, and supply the columns and printer
 * button common to the screens.
 */
#include "manifests/PesquisaDeManifestos.h"
#include "shell/DiversosTela.h"

#include "manifests/Consultas.h"
#include "manifests/ControlesDaViagem.h"
#include "manifests/DestinosPorDireito.h"
#include "manifests/RegrasDaViagem.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cv::manifests {

// Widgets are created in the order the user tabs through them, so moving a line changes the tab
// order.
PesquisaDeManifestos::PesquisaDeManifestos(QWidget *tela, const TextosDaPesquisaDeManifestos &t)
    : QObject(tela), m_painel(new shell::PainelDePesquisa(tela)), m_viagemDesligaAsDatas(t.viagemDesligaAsDatas)
{
    linhaDoPeriodo = new QHBoxLayout;
    linhaDoPeriodo->addWidget(new QLabel(t.origem, tela));
    origem = nomeado(new QComboBox(tela), "ComboBox_Origem");
    linhaDoPeriodo->addWidget(origem);
    linhaDoPeriodo->addWidget(new QLabel(t.destino, tela));
    destino = nomeado(new QComboBox(tela), "ComboBox_Destino");
    linhaDoPeriodo->addWidget(destino);
    if (!t.periodo.isEmpty())
        linhaDoPeriodo->addWidget(new QLabel(t.periodo, tela));
    inicio = m_painel->criaData(t.dataInicial);
    linhaDoPeriodo->addWidget(inicio);
    if (!t.ate.isEmpty())
        linhaDoPeriodo->addWidget(new QLabel(t.ate, tela));
    fim = m_painel->criaData(t.dataFinal);
    linhaDoPeriodo->addWidget(fim);
    pesquisar = m_painel->criaBotao("BitBtn_Pesquisar", QStringLiteral("Pesquisar"), {}, {});
    linhaDoPeriodo->addWidget(pesquisar);
    linhaDoPeriodo->addStretch();

    // The activated signal comes from the user's choice and not from code, so filling the lists
    // does not clear the destinations.
    connect(origem, &QComboBox::activated, this, &PesquisaDeManifestos::origemMudou);
    ui::onFieldExit(origem, [this] { origemSaiu(); });

    // Leaves the trip pointers null. The trip box handler reads its widgets without a check, so it
    // may be called only on a panel that has the trip row.
    if (t.pesquisarViagem.isEmpty())
        return;
    linhaDaViagem = new QHBoxLayout;
    viagem = nomeado(new QCheckBox(QStringLiteral("Viagem"), tela), "CheckBox_Viagem");
    numeroDaViagem = m_painel->criaNumero("Edit_Viagem", 8);
    numeroDaViagem->setMaximumWidth(110);
    pesquisarViagem = nomeado(new QPushButton(t.pesquisarViagem, tela), "BitBtn_PesquisarViagem");
    linhaDaViagem->addWidget(viagem);
    linhaDaViagem->addWidget(numeroDaViagem);
    linhaDaViagem->addWidget(pesquisarViagem);
    connect(viagem, &QCheckBox::toggled, this, &PesquisaDeManifestos::viagemClick);
}

// To be called once per panel, since the branches are appended to the stored list and to both
// boxes.
void PesquisaDeManifestos::abre(data::ClientDataSet *filial)
{
    filial->setCommandText(QString::fromUtf8(consulta::FiliaisDaImpressao));
    filial->open();
    for (filial->first(); !filial->eof(); filial->next())
        m_filiais.append(entradaDaFilial(filial->fieldByName(QStringLiteral("Filial"))->asString(),
                                         filial->fieldByName(QStringLiteral("Sigla"))->asString()));
    // Added first to an empty box, the "all" entry becomes the initial selection, so an untouched
    // panel searches without a branch filter.
    origem->addItem(QLatin1String(TodasAsOrigens));
    origem->addItems(m_filiais);
    destino->addItem(QLatin1String(TodosOsDestinos));
    destino->addItems(m_filiais);
    // The box has not been toggled yet, so its handler is run by hand to set the first enabled
    // state.
    if (viagem)
        viagemClick();
}

void PesquisaDeManifestos::origemMudou() { destino->clear(); }

void PesquisaDeManifestos::origemSaiu()
{
    const shell::TConfig &c = shell::Config();
    // Remembered before the list is emptied. If the text is still among the allowed destinations
    // it is selected again; otherwise, as after a change of origin, the first entry stays
    // selected.
    const QString antes = destino->currentText();
    const QStringList destinos = destinosPermitidos(m_filiais, origem->currentText(), c.Login, c.Nivel, c.Filial);
    destino->clear();
    destino->addItems(destinos);
    const int i = destino->findText(antes);
    if (!antes.isEmpty() && i >= 0)
        destino->setCurrentIndex(i);
}

QString PesquisaDeManifestos::origemEscolhida() const
{
    // The fixed entry becomes an empty string for the query; a branch is passed on with the same
    // text the list shows.
    return origem->currentText() == QLatin1String(TodasAsOrigens) ? QString() : origem->currentText();
}

QString PesquisaDeManifestos::destinoEscolhido() const
{
    return destino->currentText() == QLatin1String(TodosOsDestinos) ? QString() : destino->currentText();
}

void PesquisaDeManifestos::viagemClick()
{
    const bool porViagem = viagem->isChecked();
    // The casts give the braced list a single element type; three different pointer classes would
    // not compile.
    for (QWidget *w : {static_cast<QWidget *>(origem), static_cast<QWidget *>(destino), static_cast<QWidget *>(pesquisar)})
        w->setEnabled(!porViagem);
    // A screen can keep its dates usable during a trip search by turning this off in its texts.
    if (m_viagemDesligaAsDatas)
        for (QWidget *w : {inicio, fim})
            w->setEnabled(!porViagem);
    numeroDaViagem->setEnabled(porViagem);
    pesquisarViagem->setEnabled(porViagem);
}

bool PesquisaDeManifestos::viagemSaiu() { return m_painel->numeroSaiu(); }

void PesquisaDeManifestos::ligaSaidaDaViagem(QWidget *fechar) { m_painel->ligaSaidaDoNumero({viagem, fechar}); }

// The wait window is closed on both ways out. The exception goes on to the caller, who has to
// report it.
void abreComEspera(data::ClientDataSet *ds, const QString &espera)
{
    if (espera.isEmpty()) {
        ds->open();
        return;
    }
    shell::MostraProcessa(espera);
    try {
        ds->open();
    } catch (...) {
        shell::FechaProcessa();
        throw;
    }
    shell::FechaProcessa();
}

void abrePesquisa(data::ClientDataSet *ds, const PesquisaDeViagem &p, const QString &espera)
{
    // Closed first because the dataset may still hold the former search; text and parameters both
    // have to be in place before it opens.
    ds->close();
    ds->setCommandText(p.sql);
    ds->params() = p.params;
    abreComEspera(ds, espera);
}

QList<data::DataSetModel::Column> colunasDaListaDeManifestos()
{
    // Each entry gives the field, title, width and display format. The field names must match the
    // query's columns, and the printing screen rewrites "Situacao" on the row after a successful
    // mark.
    return {{QStringLiteral("SiglaOrigem"), QStringLiteral("Origem"), 70, {}},
            {QStringLiteral("NumeroDaViagem"), QStringLiteral("Viagem"), 80, {}},
            {QStringLiteral("Serie"), QString::fromUtf8("Série"), 60, {}},
            {QStringLiteral("Manifesto"), QStringLiteral("Manifesto"), 80, {}},
            {QStringLiteral("SiglaDestino"), QStringLiteral("Destino"), 70, {}},
            {QStringLiteral("Emissao"), QStringLiteral("Emissao"), 90, QStringLiteral("dd/mm/yyyy")},
            {QStringLiteral("Placa"), QStringLiteral("Placa"), 80, {}},
            {QStringLiteral("Situacao"), QString::fromUtf8("Situação"), 200, {}}};
}

void ligaConfiguracaoDaImpressora(QAbstractButton *configurar, QWidget *tela)
{
    // The screen is the connection's context, so the link ends with it and the captured pointer is
    // not used afterwards.
    QObject::connect(configurar, &QAbstractButton::clicked, tela, [tela] {
        shell::ConfiguraImpressora(tela);
    });
}

} // namespace cv::manifests
