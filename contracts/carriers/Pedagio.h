#pragma once
// Toll plazas with their value per vehicle category, on the registers server.

#include "platform/ui/RegisterScreen.h"

#include <functional>
#include <optional>

class QPushButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::contracts::carriers {

class TForm_Pedagio : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_Pedagio(cv::remote::ConnectionBroker *cadastro = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_Pedagio;
    QPushButton *Button_ValorUnico, *Button_ValorEixo;

    void ValorUnico();
    void ValorEixo();

    // The input box (title, prompt, default); empty when it is cancelled. Tests answer it.
    static std::function<std::optional<QString>(const QString &, const QString &, const QString &)> &caixaDeEntrada();

private:
    void aplicaValor(const QString &pergunta, bool porEixo);
};

void registraTelaPedagio();

} // namespace cv::contracts::carriers
