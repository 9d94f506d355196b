#pragma once
// The small widget makers the trip screens (manifest and MDF-e emission) lay their pages with.

#include <QString>

class QHBoxLayout;
class QLabel;
class QToolButton;
class QWidget;

namespace cv::data { class ClientDataSet; struct DataPacket; }
namespace cv::ui { class DBDateEdit; class DBEdit; }

namespace cv::manifests {

template <class W>
W *nomeado(W *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

QToolButton *botaoDaBarra(QHBoxLayout *barra, const char *nome, const QString &texto);
ui::DBEdit *editDe(QWidget *pai, const char *nome, data::ClientDataSet *ds, const char *campo, const QString &mascara = {});
ui::DBDateEdit *dataDe(QWidget *pai, const char *nome, data::ClientDataSet *ds, const char *campo);
// A total shown right-aligned in a frame, "0" until the screen sums.
QLabel *rotuloDeTotal(const char *nome);
// A figure with the Brazilian separators and `casas` decimals.
QString numeroBr(double v, int casas);

// The bills on a manifest, summed as both emission screens show them: the count, volumes,
// weight (three decimals), invoice value and freight (two).
struct TotaisDoManifesto {
    int conhecimentos = 0;
    qint64 volumes = 0;
    double peso = 0, valor = 0, frete = 0;
};
TotaisDoManifesto somaDoManifesto(const data::ClientDataSet *conhecimentos);
void mostraTotais(const TotaisDoManifesto &t, QLabel *conhecimentos, QLabel *volumes, QLabel *peso, QLabel *valor, QLabel *frete);

// The driver and owner of the vehicle found by its plate (the first row of `VeiculoComNomes`)
// and, when either is not registered, the refusal both emission screens show.
struct PessoasDoVeiculo {
    QString proprietario, motorista, nomeMotorista, recusa;
};
PessoasDoVeiculo pessoasDoVeiculo(const data::DataPacket &veiculo);

} // namespace cv::manifests
