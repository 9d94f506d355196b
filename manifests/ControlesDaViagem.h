#pragma once
// The small widget makers the trip screens (manifest and MDF-e emission) lay their pages with.

#include <QList>
#include <QString>

class QHBoxLayout;
class QLabel;
class QToolButton;
class QWidget;

namespace cv::data { class ClientDataSet; struct DataPacket; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBDateEdit; class DBEdit; }

namespace cv::manifests {

template <class W>
W *nomeado(W *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

QToolButton *botaoDaBarra(QHBoxLayout *barra, const char *nome, const QString &texto);
// A column of the current row as text, trimmed; empty when the dataset is closed or empty or
// has no such column.
QString textoDaLinha(const data::ClientDataSet *ds, const char *campo);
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

// The plate typed on a trip, as both emission screens check it: a vehicle not registered or
// inactive is refused with its message (Volta: back to the plate); without a row of names the
// plate is left as typed (SemNomes); a driver or owner not registered is refused with
// `pessoas.recusa`, shown here (Recusada); otherwise `pessoas` holds them.
enum class PlacaDaViagem { Volta, SemNomes, Recusada, Aceita };
PlacaDaViagem confereAPlacaDaViagem(remote::ConnectionBroker *operacional, const QString &placa, PessoasDoVeiculo &pessoas);
// The plate typed into the trip's `campo` in either form, laid as the vehicle register keeps it
// ("ABC1234" becomes "ABC-1234") and written back when it changed; the plate looked up.
QString placaDigitadaNaViagem(data::ClientDataSet *viagem, const QString &campo);

// F6 and F7 of the emission screens: every level being edited, in the order given (the trip
// last), posted or cancelled.
void gravaOsNiveis(const QList<data::ClientDataSet *> &niveis);
void cancelaOsNiveis(const QList<data::ClientDataSet *> &niveis);

// "Alterar Peso": the current bill of `conhecimentos` gets the weights typed (Brazilian
// decimals) through the server method AlteraPesoDoConhecimento; the outcome is shown.
void alteraPesoDoConhecimento(remote::ConnectionBroker *operacional, const data::ClientDataSet *conhecimentos, const QString &peso,
                              const QString &cubado);

} // namespace cv::manifests
