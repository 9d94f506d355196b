#pragma once
// The warehouse's small registers on the logistics server, each a declared register screen:
// Cadastro de Tipo de (DataSetProvider_GrupoTipo, right Form_TipoDeGrupo), Cadastro de Tipo de
// Material (DataSetProvider_TipoDeMaterial, Form_TipoDeMaterial) and Cadastro de Tipos de
// Localizacao (DataSetProvider_LocalizacaoTipo, Form_TipoDeLocalizacao). The server gives the
// codes of new group kinds and location types.

#include "platform/ui/RegisterScreen.h"

namespace cv::remote { class ConnectionBroker; }

namespace cv::warehouse {

class TForm_TipoDeGrupo : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_TipoDeGrupo(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);
};

class TForm_TipoDeMaterial : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_TipoDeMaterial(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);
};

class TForm_TipoDeLocalizacao : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_TipoDeLocalizacao(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);
};

} // namespace cv::warehouse
