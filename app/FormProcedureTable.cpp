#include "app/FormProcedureTable.h"

#include "framework/FormProcedure.h"

void RegisterFormProcedures()
{
    FormRegistry::Clear();
    const QStringList childForms[] = {
        {"PixaroFORMTOPPROC"},
        {"PixaroDRVLISTFORMPROC"},
        {"PixaroFORMLEFTPROC"},
        {"PixaroFORMBOTPROC"},
        {"PixaroMENUCLASS1PROC"},
        {"PixaroMENUCLASS2PROC"},
        {"PixaroMenuClass3PROC"},
        {"PIXARODRIVELISTLOCALMENUCLASSPROC", "PIXAROPATHLISTLOCALMENUCLASSPROC", "PIXAROChangeViewLOCALMENUCLASSPROC",
         "PIXAROCopyPasteLOCALMENUCLASSPROC", "PIXAROSKINMENULOCALMENUCLASSPROC",
         "PIXAROMP3ALBUMMENULOCALMENUCLASSPROC"},
        {"AlbumBasketTOPFORMPROC"},
        {"VIEWIMAGEFORMTOPPROC"},
        {"VIEWIMAGEFORMBOTPROC"},
        {"VIEWIMAGEFILELISTLOCALMENUCLASSPROC"},
        {"PROGBARFORMPROC"},
    };
    for (const QStringList& names : childForms)
        FormRegistry::Register(FormType::TForm, names);
    for (const char* name : {"FINDIMAGEFORMPROC", "SLIDESHOWFORMPROC", "ABOUTPIXAROFORMPROC", "BATCHRENAMEFORMPROC",
                             "DriveDirMSFORMPROC", "GETUSERTEXTTOPFORMPROC"})
        FormRegistry::Register(FormType::TFormModal, {name});
}
