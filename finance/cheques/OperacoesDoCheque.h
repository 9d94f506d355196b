#pragma once
// The operations every cheque screen shares on its register dataset (a cheque of
// DataSetProvider_Cheque with its nested links and history): the three bank texts of the current
// cheque, the history line (IncluiHistoricoDoCheque) and the status change
// (AlteraSituacaoDoCheque), whose cancellation is one call of the server's CancelarCheque.

#include "finance/cheques/RegrasDosCheques.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::finance::cheques {

// A picture file as the cheques keep it in Foto: ".jpg"/".jpeg" (any case) read as JPEG, others as
// they are, then one bit per pixel, monochrome, as BMP. Empty, with the reader's reason in `erro`,
// when the file cannot be read.
QByteArray fotoDoCheque(const QString &arquivo, QString *erro);

class OperacoesDoCheque {
public:
    // `registro`: the cheque dataset; `emissao` true for the issue screen's spellings.
    OperacoesDoCheque(data::ClientDataSet *registro, remote::ConnectionBroker *faturamento, bool emissao = false);

    QString banco() const;     // Banco, digit and Descricao of the cheque's account
    QString agencia() const;
    QString conta() const;

    // Appends a history line to the nested history (not sent: it goes with the cheque).
    void IncluiHistoricoDoCheque(const QString &observacao, const QString &tipo);

    // The image page: "Adicionar" stores the file as fotoDoCheque makes it (edit mode first; a file
    // that cannot be read is told), "Remover" empties Foto; both do nothing on an empty register.
    void AdicionaImagem(const QString &arquivo);
    void RemoveImagem();
    QImage imagem() const;   // the stored picture; null without one

    // Runs the action with the motive. True when something was changed on the server (the screen
    // then reopens the cheque).
    bool AlteraSituacaoDoCheque(Acao acao, const QString &motivo);

    // Replaceable steps: the server's clock, the login, the new number's input box (nullopt when
    // cancelled) and the sending of the cheque (ApplyUpdates(0); false when refused).
    std::function<QDateTime()> agora;
    std::function<QString()> login;
    std::function<std::optional<QString>()> pedeNumero;
    std::function<bool()> grava;

private:
    QString campo(const char *nome) const;
    data::ClientDataSet *m_registro;
    remote::ConnectionBroker *m_faturamento;
    bool m_emissao;
};

} // namespace cv::finance::cheques
