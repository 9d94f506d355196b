#pragma once
// "Relação de Cargas Fechadas": the branch's loads of a period, per load ("Sintético") or per
// load, group and sector ("Analítico"), with their deliveries, weight and value, on the grid of
// TImpressao. The pages are a plain function of the rows read, so they are checked without a
// window; the screen reads the rows again only when the kind or a date changed. Opened by the
// menu row of Form_RelacaoDeCargasFechadas.
//
// Choice of ours: the synthetic head prints the time stamp and page number inside its 68
// columns (at the analytic head's columns they fell beyond the page's right edge).

#include "platform/print/PageModel.h"
#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class QProgressBar;
class QRadioButton;

namespace cv::data { class ClientDataSet; struct DataPacket; }
namespace cv::shell { class PainelDePesquisa; }

namespace cv::loads {

struct LinhaDeCargaFechada {
    QString numeroDaCarga, placa, doca, nomeMotorista, observacao, codigoDoSetor, nomeDoSetor, chaveDoGrupo, nomeDoGrupo;
    int entregas = 0;
    double peso = 0, valor = 0;
};
QList<LinhaDeCargaFechada> linhasDeCargasFechadas(const data::DataPacket &p);

shell::ConsultaDoRelatorio consultaDeCargasFechadas(const QString &filial, const QDate &inicio, const QDate &fim, bool analitico);

inline constexpr int LinhasDoAnalitico = 60, LinhasDoSintetico = 62;

// `dataHora` the server's time stamp as the heads print it; `passo` after each row.
print::PageDocument relacaoDeCargasFechadas(const QList<LinhaDeCargaFechada> &linhas, bool analitico, const QDate &inicio,
                                            const QDate &fim, const QString &dataHora, const std::function<void()> &passo = {});

class TForm_RelacaoDeCargasFechadas : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelacaoDeCargasFechadas(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                           QWidget *parent = nullptr);

    QRadioButton *RadioButton_Analitico = nullptr, *RadioButton_Sintetico = nullptr;
    QPushButton *BitBtn_Preview = nullptr;
    QProgressBar *ProgressBar_Progresso = nullptr;
    data::ClientDataSet *ClientDataSet_Relatorio = nullptr;
    shell::PainelDePesquisa *painel() const { return m_painel; }

    // To the printer.
    void Imprimir() override;
    void Preview();

private:
    // The pages of the choices, the rows read again only when the kind or a date changed.
    std::optional<print::PageDocument> paginas();

    shell::PainelDePesquisa *m_painel = nullptr;
    remote::ConnectionBroker *m_operacional = nullptr, *m_licenca = nullptr;
    bool m_lido = false, m_analiticoLido = true;
    QDate m_inicioLido, m_fimLido;
};

void registraTelaDeCargasFechadas();

}  // namespace cv::loads
