#pragma once
// Special clients (Form_ClienteEspecial): the client's own delivery sector (TipoDeSetor,
// CodigoDoSetor, CodigoDaCidade of CLIENTE). Reads through DataSetProvider_Geral on the
// operational server; writes through its method GravarSetorDoCliente.

#include "platform/ui/RegisterScreen.h"

#include <functional>

class QLabel;

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_ClienteEspecial : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_ClienteEspecial(cv::remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QLabel *Label_RazaoSocial;
    QLabel *Label_Setor;
    // The sector chosen last on this screen: code, city code, type.
    QString codigoDoSetor, codigoDaCidade, tipoDeSetor;

    bool Edit_CnpjExit();          // false: not a client
    void BitBtn_ClienteClick();
    void BitBtn_SetorClick();
    void gravaSetor();             // "&Confirmar F6 "
    void retiraSetor();            // "&Deletar  F8 "

    // Replaceable in tests: the client look-up (key) and the sector look-up (15 characters).
    std::function<QString()> consultaCliente;
    std::function<QString()> selecionaSetor;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString nomeDoSetor(const QString &codigo, const QString &cidade, const QString &tipo = {}) const;
    cv::remote::ConnectionBroker *m_operacional;
    QString m_chaveChecada;     // the key the last check was about, and whether it was a client
    bool m_chaveExiste = false;
};

} // namespace cv::registers
