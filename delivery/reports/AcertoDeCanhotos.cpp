/*
 * Builds the window for settling delivery receipts, entirely in its constructor. A client data set
 * is tied to a provider through the broker for this screen and given its field list, with the
 * invoices of each settlement as a nested set. A read-only model puts some of those fields into
 * the search grid, so data flows from provider to data set to model to view. The model refers to
 * the fields by name, which means the field list and the column list have to be changed together.
 */
#include "delivery/reports/AcertoDeCanhotos.h"

#include "delivery/reports/ConsultasDeResumos.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "shell/Conexao.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::delivery {

namespace {

// The size matters for the text fields; date and nested fields leave it at 0.
data::FieldDef campoDoAcerto(const char *nome, data::FieldType tipo, int tamanho = 0)
{
    data::FieldDef f;
    f.name = QLatin1String(nome);
    f.type = tipo;
    f.size = tamanho;
    return f;
}

} // namespace

TForm_AcertoDeCanhotos::TForm_AcertoDeCanhotos(remote::ConnectionBroker *operacional, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_AcertoDeCanhotos"));
    setWindowTitle(QStringLiteral("Acerto de Canhotos"));
    // The window deletes itself when closed, so it must be created with new, and a pointer kept
    // elsewhere is no longer valid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_AcertoCanhoto = new data::ClientDataSet(this);
    ClientDataSet_AcertoCanhoto->setObjectName(QStringLiteral("ClientDataSet_AcertoCanhoto"));
    ClientDataSet_AcertoCanhoto->setRemoteServer(shell::brokerDaTela(operacional, QStringLiteral("Operacional")));
    ClientDataSet_AcertoCanhoto->setProviderName(QLatin1String(resumos::ProviderAcertoCanhoto));
    using T = data::FieldType;
    for (const data::FieldDef &f : {campoDoAcerto("Filial", T::String, 2), campoDoAcerto("Serie", T::String, 12),
                                    campoDoAcerto("RelacaoDeEntrega", T::String, 8), campoDoAcerto("DataDoAcerto", T::DateTime),
                                    campoDoAcerto("SituacaoDoAcerto", T::String, 25), campoDoAcerto("Obs1", T::String, 150),
                                    campoDoAcerto("Obs2", T::String, 150), campoDoAcerto("Obs3", T::String, 150)})
        ClientDataSet_AcertoCanhoto->addField(f);
    // The nested rows repeat branch, series and list number from the settlement, then add the
    // branch and control that identify the bill. The definition is completed before addField()
    // receives it.
    data::FieldDef notas = campoDoAcerto("AcertoCanhotoNotas", T::Nested);
    notas.nestedFields = std::make_shared<QList<data::FieldDef>>(QList<data::FieldDef>{
        campoDoAcerto("Filial", T::String, 2), campoDoAcerto("Serie", T::String, 12), campoDoAcerto("RelacaoDeEntrega", T::String, 8),
        campoDoAcerto("FilialLancamento", T::String, 2), campoDoAcerto("Controle", T::String, 10)});
    ClientDataSet_AcertoCanhoto->addField(notas);

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    // Buttons appear from left to right in the order of the calls. Each one belongs to the window,
    // while the bar only places it.
    const auto botao = [&](const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        barra->addWidget(b);
        return b;
    };
    Button_Novo = botao("Button_Novo", QStringLiteral("Novo"));
    Button_Salvar = botao("Button_Salvar", QStringLiteral("Salvar"));
    Button_Cancelar = botao("Button_Cancelar", QStringLiteral("Cancelar"));
    Button_Fechar = botao("Button_Fechar", QStringLiteral("Fechar"));
    barra->addStretch(1);
    // Fechar is left out of the loop so that the window can be closed from the start.
    for (QPushButton *b : {Button_Novo, Button_Salvar, Button_Cancelar})
        b->setEnabled(false);
    raiz->addLayout(barra);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // Created without a parent: adding it to the page's layout gives it to the page, and addTab()
    // gives the page to the tab widget.
    DBGrid_Pesquisa = new QTableView;
    DBGrid_Pesquisa->setObjectName(QStringLiteral("DBGrid_Pesquisa"));
    m_modelo = new data::DataSetModel(this);
    m_modelo->setDataSet(ClientDataSet_AcertoCanhoto);
    // Each entry gives the field name, the heading and the width. The three observation fields and
    // the nested invoices are in the data set but not in the grid.
    m_modelo->setColumns({{QStringLiteral("Filial"), QStringLiteral("Filial"), 50, {}},
                          {QStringLiteral("Serie"), QStringLiteral("Serie"), 90, {}},
                          {QStringLiteral("RelacaoDeEntrega"), QString::fromUtf8("Relação de Entrega"), 120, {}},
                          {QStringLiteral("DataDoAcerto"), QStringLiteral("Data do Acerto"), 120, {}},
                          {QStringLiteral("SituacaoDoAcerto"), QString::fromUtf8("Situação"), 180, {}}});
    m_modelo->setReadOnly(true);
    DBGrid_Pesquisa->setModel(m_modelo);
    // The last column takes up the spare width, so its 180 is not a fixed size.
    DBGrid_Pesquisa->horizontalHeader()->setStretchLastSection(true);
    auto *pesquisa = new QWidget;
    auto *lp = new QVBoxLayout(pesquisa);
    lp->addWidget(DBGrid_Pesquisa);
    PageControl->addTab(pesquisa, QStringLiteral("Pesquisa"));
    PageControl->addTab(new QWidget, QString::fromUtf8("Manutenção"));
    // The stretch of 1 gives all extra height to the tabs and keeps the button bar at its own
    // height.
    raiz->addWidget(PageControl, 1);
    // Closing also destroys the form, with its data set and model as children, because of the
    // attribute set above.
    connect(Button_Fechar, &QPushButton::clicked, this, &QWidget::close);
    resize(640, 360);
}

} // namespace cv::delivery
