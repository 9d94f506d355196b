/*
 * Builds a dialog around one grid that shows the rows of a dataset handed in by the caller. The
 * constructor runs no query of its own and keeps no pointer to the dataset, which must stay alive
 * while the dialog is shown.
 */
#include "delivery/lists/ConsultaAdicional.h"

#include "shell/ConsultaComum.h"

#include <QTableView>
#include <QVBoxLayout>

namespace cv::delivery {

TForm_ConsultaAdicional::TForm_ConsultaAdicional(data::ClientDataSet *adicional, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_ConsultaAdicional"));
    setWindowTitle(QString::fromUtf8("Consulta de valores adicionais por distância"));
    auto *raiz = new QVBoxLayout(this);
    // The first column of each entry must name a field of the caller's dataset. Two columns share
    // the caption Setor: code first, then name.
    DBGrid_Adicional = shell::CriaGradeConsulta(this, adicional,
                                                {{QStringLiteral("ctrcs"), QStringLiteral("Entregas"), 70, {}},
                                                 {QStringLiteral("NomeDoGrupo"), QStringLiteral("Grupo"), 180, {}},
                                                 {QStringLiteral("CodigoDoSetor"), QStringLiteral("Setor"), 60, {}},
                                                 {QStringLiteral("NomeDoSetor"), QStringLiteral("Setor"), 180, {}},
                                                 {QStringLiteral("ValorAdicional"), QStringLiteral("Valor Adicional"), 110,
                                                  QStringLiteral(",#0.00")}},
                                                QStringLiteral("DBGrid_Adicional"));
    raiz->addWidget(DBGrid_Adicional);
    resize(640, 360);
}

} // namespace cv::delivery
