#include "delivery/lists/MaisDeUmaLojaRE.h"

#include "platform/data/ClientDataSet.h"
#include "shell/ConsultaComum.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::delivery {

TForm_MaisDeUmaLojaRE::TForm_MaisDeUmaLojaRE(data::ClientDataSet *lojas, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_MaisDeUmaLojaRE"));
    setWindowTitle(QString::fromUtf8("Lojas Disponíveis com o mesmo número"));
    auto *raiz = new QVBoxLayout(this);
    DBGrid_Lojas = shell::CriaGradeConsulta(this, lojas,
                                            {{QStringLiteral("Fantasia"), QStringLiteral("Fantasia"), 180, {}},
                                             {QStringLiteral("RazaoSocial"), QStringLiteral("RazaoSocial"), 240, {}},
                                             {QStringLiteral("Cidade"), QStringLiteral("Cidade"), 140, {}},
                                             {QStringLiteral("Uf"), QStringLiteral("Uf"), 40, {}}},
                                            QStringLiteral("DBGrid_Lojas"));
    raiz->addWidget(DBGrid_Lojas, 1);
    raiz->addLayout(shell::LinhaOkCancelar(this, BitBtn_Ok, BitBtn_Cancelar));
    BitBtn_Ok->setObjectName(QStringLiteral("BitBtn_Ok"));
    BitBtn_Cancelar->setObjectName(QStringLiteral("BitBtn_Cancelar"));
    // the opener shows it only with stores to choose from
    BitBtn_Ok->setEnabled(lojas && lojas->active() && !lojas->isEmpty());
    resize(640, 320);
}

} // namespace cv::delivery
