#pragma once
// The five bank code registers (TForm_BancoCarteira, TForm_BancoEspecie, TForm_BancoInstrucao,
// TForm_BancoOcorrenciaRemessa, TForm_BancoOcorrenciaRetorno), one screen class built from
// collection's declaration table (collection/CadastrosDoBanco.h): each on its provider of the
// finance server (DataSetProvider_Carteira ...), which asks the menu right of its Form
// (Form_BancoCarteira ...) before it writes.
#include "collection/CadastrosDoBanco.h"
#include "platform/ui/RegisterScreen.h"

namespace cv::remote { class ConnectionBroker; }

namespace cv::collection::screens {

class TForm_CadastroDoBanco : public ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_CadastroDoBanco(const CadastroDoBanco &cadastro, remote::ConnectionBroker *faturamento = nullptr,
                                   QWidget *parent = nullptr);

    const CadastroDoBanco &cadastro() const { return m_cadastro; }
    // The occurrence registers' bank of the last row posted, at most three characters; empty
    // when the screen opens and in the other registers.
    QString bancoLembrado() const { return m_bancoLembrado; }

private:
    const CadastroDoBanco &m_cadastro;
    QString m_bancoLembrado;
};

// The bank edit's text on leaving it: the number with zeros to three digits ("1" is "001", an
// empty text "000"); a text that is not a number stays as typed.
QString BancoComTresDigitos(const QString &texto);

// The five registers in the screen registry, by class name.
void registraCadastrosDoBanco();

} // namespace cv::collection::screens
