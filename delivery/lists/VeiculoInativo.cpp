/*
 * Builds the window that shows a vehicle's notes: a title line, a grid over the opener's dataset
 * and a read-only text box below it. The grid and the box share the dataset's current row, so
 * moving in the grid fires scrolled, and mostraObservacao then copies that row's text.
 */
#include "delivery/lists/VeiculoInativo.h"

#include "platform/data/ClientDataSet.h"
#include "shell/ConsultaComum.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::delivery {

// historico is borrowed from the opener, not owned, and has to outlive the window.
// CustomizeWindowHint drops the default title-bar buttons and leaves just the title.
TForm_VeiculoInativo::TForm_VeiculoInativo(data::ClientDataSet *historico, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_historico(historico)
{
    setObjectName(QStringLiteral("Form_VeiculoInativo"));
    setWindowTitle(QString::fromUtf8("Veículo Inativo"));
    auto *raiz = new QVBoxLayout(this);
    Panel_Motorista = new QLabel;
    Panel_Motorista->setObjectName(QStringLiteral("Panel_Motorista"));
    Panel_Motorista->setStyleSheet(QStringLiteral("font-weight: bold; padding: 4px;"));
    raiz->addWidget(Panel_Motorista);
    auto *titulo = new QLabel(QString::fromUtf8("Histórico e Anotações deste Veículo"));
    raiz->addWidget(titulo);
    DBGrid_Historico = shell::CriaGradeConsulta(this, historico,
                                                {{QStringLiteral("DataEHoraDaObs"), QString::fromUtf8("Data e Hora da Observação"), 180, {}},
                                                 {QStringLiteral("Usuario"), QString::fromUtf8("Usuário"), 120, {}}},
                                                QStringLiteral("DBGrid_Historico"));
    raiz->addWidget(DBGrid_Historico, 1);
    DBMemo_Observacao = new QPlainTextEdit;
    DBMemo_Observacao->setObjectName(QStringLiteral("DBMemo_Observacao"));
    DBMemo_Observacao->setReadOnly(true);
    raiz->addWidget(DBMemo_Observacao, 1);
    auto *barra = new QHBoxLayout;
    barra->addStretch();
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"));
    fechar->setObjectName(QStringLiteral("BitBtn_Fechar"));
    fechar->setShortcut(Qt::Key_Escape);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    barra->addWidget(fechar);
    raiz->addLayout(barra);
    // A null historico leaves the signal unconnected; mostraObservacao tests for null itself.
    if (historico)
        connect(historico, &data::ClientDataSet::scrolled, this, &TForm_VeiculoInativo::mostraObservacao);
    // Nothing has scrolled yet, so the row already current is shown by hand.
    mostraObservacao();
    resize(560, 420);
}

void TForm_VeiculoInativo::mostraObservacao()
{
    // A null, closed or empty dataset has no row to read, so the box is cleared instead of keeping
    // an old note.
    const bool tem = m_historico && m_historico->active() && !m_historico->isEmpty();
    DBMemo_Observacao->setPlainText(tem ? m_historico->fieldByName(QStringLiteral("Observacao"))->asString() : QString());
}

} // namespace cv::delivery
