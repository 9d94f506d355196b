/*
 * Asks the user for a state and one of its cities and returns both as text. The constructor loads
 * the states once, choosing one makes UfExit load its cities, and the two getters read the current
 * choices. SolicitaUfCidade wraps this in a modal run and keeps the dialog for later calls.
 */
#include "manifests/mdfe/UFCidadeMDFe.h"

#include "manifests/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/ModalRunner.h"
#include "registers/Comum.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::manifests::mdfe {

// A failure to load the states does not escape the constructor: the dialog still opens, with
// whatever states were added before the error.
TForm_UFCidadeMDFe::TForm_UFCidadeMDFe(remote::ConnectionBroker *operacional, QWidget *parent)
    : QDialog(parent), m_operacional(registers::conexao(operacional, registers::Servidor::Operacional))
{
    setObjectName(QStringLiteral("Form_UFCidadeMDFe"));
    setWindowTitle(QStringLiteral("Informe a UF e Cidade do Destino do MDF-e"));
    auto novo = [this](const char *nome) {
        auto *ds = new data::ClientDataSet(this);
        ds->setObjectName(QLatin1String(nome));
        ds->setRemoteServer(m_operacional);
        ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
        return ds;
    };
    ClientDataSet_Uf = novo("ClientDataSet_Uf");
    ClientDataSet_Cidade = novo("ClientDataSet_Cidade");
    auto *v = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    v->addLayout(f);
    ComboBox_Uf = new QComboBox(this);
    ComboBox_Uf->setObjectName(QStringLiteral("ComboBox_Uf"));
    ComboBox_Cidade = new QComboBox(this);
    ComboBox_Cidade->setObjectName(QStringLiteral("ComboBox_Cidade"));
    ComboBox_Cidade->setMinimumWidth(280);
    f->addRow(QStringLiteral("UF"), ComboBox_Uf);
    f->addRow(QStringLiteral("Cidade"), ComboBox_Cidade);
    auto *botoes = new QHBoxLayout;
    v->addLayout(botoes);
    botoes->addStretch();
    BitBtn_Ok = new QPushButton(QStringLiteral("OK"), this);
    BitBtn_Ok->setObjectName(QStringLiteral("BitBtn_Ok"));
    BitBtn_Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BitBtn_Cancelar->setObjectName(QStringLiteral("BitBtn_Cancelar"));
    botoes->addWidget(BitBtn_Ok);
    botoes->addWidget(BitBtn_Cancelar);
    connect(BitBtn_Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // activated fires only on a choice made by the user, so filling the box or resetting its index
    // from code does not start a city query. Choosing the same state again does reload its cities.
    connect(ComboBox_Uf, &QComboBox::activated, this, &TForm_UFCidadeMDFe::UfExit);

    ClientDataSet_Uf->setCommandText(QString::fromUtf8(consulta::EstadosDoMDFe));
    ClientDataSet_Uf->setParam(QStringLiteral("Uf1"), QString());
    ClientDataSet_Uf->setParam(QStringLiteral("Uf2"), QStringLiteral("EX"));
    try {
        ClientDataSet_Uf->open();
        for (ClientDataSet_Uf->first(); !ClientDataSet_Uf->eof(); ClientDataSet_Uf->next())
            ComboBox_Uf->addItem(ClientDataSet_Uf->fieldByName(QStringLiteral("Uf"))->asString().trimmed());
    } catch (const std::exception &) {
        // no states: the prompt answers empty
    }
    // Adding the first item to an empty combo box selects it. Resetting to -1 leaves no state
    // chosen, so Uf() is empty until the user picks one, and the city list is not left out of step
    // with a state that was never activated.
    ComboBox_Uf->setCurrentIndex(-1);
}

void TForm_UFCidadeMDFe::UfExit()
{
    // The old cities go before the new query opens, so a failed query cannot leave cities of the
    // previous state under the new one.
    ComboBox_Cidade->clear();
    ClientDataSet_Cidade->close();
    ClientDataSet_Cidade->setCommandText(QString::fromUtf8(consulta::CidadesDoEstado));
    ClientDataSet_Cidade->setParam(QStringLiteral("Uf"), ComboBox_Uf->currentText().trimmed());
    ClientDataSet_Cidade->open();
    // The first city added becomes the current one, so OK pressed straight after choosing a state
    // returns that city.
    for (ClientDataSet_Cidade->first(); !ClientDataSet_Cidade->eof(); ClientDataSet_Cidade->next()) {
        const QString cidade = ClientDataSet_Cidade->fieldByName(QStringLiteral("Cidade"))->asString().trimmed();
        const QString ibge = ClientDataSet_Cidade->fieldByName(QStringLiteral("CodigoIBGE"))->asString().trimmed();
        // The visible text carries the code to tell entries apart, while the item data holds the
        // bare name: the user sees "Campinas - 3509502" and Cidade() returns "Campinas".
        ComboBox_Cidade->addItem(cidade + QStringLiteral(" - ") + ibge, cidade);
    }
}

QString TForm_UFCidadeMDFe::Uf() const { return ComboBox_Uf->currentText().trimmed(); }

// Reads the item data and not the text, which would include the code. With no city selected the
// data is invalid and converts to an empty string.
QString TForm_UFCidadeMDFe::Cidade() const { return ComboBox_Cidade->currentData().toString(); }

std::pair<QString, QString> SolicitaUfCidade()
{
    // The dialog is created on first use and reused, so the next call opens with the last state
    // and city still selected. QPointer turns null if the dialog is destroyed elsewhere, and a new
    // one is then created.
    static QPointer<TForm_UFCidadeMDFe> prompt;
    if (!prompt)
        prompt = new TForm_UFCidadeMDFe;
    // Any result other than Accepted returns two empty strings, even if choices were made.
    // Accepting without choosing a state gives the same pair, so callers should test the values
    // themselves.
    if (ui::runModal(*prompt) != QDialog::Accepted)
        return {};
    return {prompt->Uf(), prompt->Cidade()};
}

} // namespace cv::manifests::mdfe
