#pragma once
// The menu rows each group of registers seeds for its screens.

#include <initializer_list>

namespace cv::db { class Connection; }

namespace cv::registers::server {

struct LinhaDeMenu {
    const char *id, *parent, *descricao, *conta, *form;
};

// Each row goes into the "Operacional" module under its fixed Id unless that Id is taken, so
// rows a user renamed or moved stay as they are. Runs inside the caller's transaction.
void SemeiaMenuOperacional(db::Connection &c, std::initializer_list<LinhaDeMenu> linhas);

// The same into another module (its name as the Menu table keeps it, "Financeiro").
void SemeiaMenuDoModulo(db::Connection &c, const char *modulo, std::initializer_list<LinhaDeMenu> linhas);

// Grants the menu rows `ids` to the profile `perfil` of branch `filial` of module `modulo`,
// described as the demo names it ("ARMAZEM", "CAMPANHAS"), copying each row as the Menu holds it;
// rows it holds already stay. Nothing happens when there is no such profile. Runs inside the
// caller's transaction.
void ConcedeAoPerfilDaDemo(db::Connection &c, const char *filial, const char *modulo, const char *perfil, std::initializer_list<const char *> ids);

// The same, only on the demo company's database and in a transaction of its own.
void SemeiaMenuDeDemonstracao(db::Connection &c, std::initializer_list<LinhaDeMenu> linhas);

} // namespace cv::registers::server
