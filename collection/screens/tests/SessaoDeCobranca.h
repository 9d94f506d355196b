#pragma once
// The session the collection screens' tests run in: MASTER in company 01, branch 01, of the
// test carrier, with every modal dialog answered at once.
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"

#include <QDialog>

namespace cv::collection::screens::teste {

inline void entraNaSessaoDeCobranca()
{
    ui::setModalRunner([](QDialog &) { return 0; });
    shell::TConfig &c = shell::Config();
    c.Login = QStringLiteral("MASTER");
    c.Empresa = QStringLiteral("01");
    c.Filial = QStringLiteral("01");
    c.CnpjEmpresa = QStringLiteral("11.111.111/0001-91");
    c.RazaoSocial = QStringLiteral("TRANSPORTES DO TESTE LTDA");
    c.NomeFantasia = QStringLiteral("TESTE");
}

} // namespace cv::collection::screens::teste
